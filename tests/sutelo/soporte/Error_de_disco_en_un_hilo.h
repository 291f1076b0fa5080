#pragma once
// An action run where the disk fails as the test says.
#include <functional>
#include <vector>

// Runs `accion` on a thread of its own whose system calls `llamadas` fail
// with `error` (none fail when it is 0), within the tests' deadline.
// Returns the error number of the Error_de_disco the action threw; 0 when
// it threw none.
int Error_de_disco_en_un_hilo(const std::function<void()>& accion, const std::vector<long>& llamadas, int error);
