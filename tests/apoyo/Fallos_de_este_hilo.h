#pragma once
// System calls that fail on purpose, as a sick or full disk makes them
// fail, for the calling thread only: a seccomp filter, which the kernel
// keeps for as long as the thread lives and gives to every thread and
// process it starts (an archiver too), and which nothing can take away
// again. So only for a thread of the test's own, started for the case.
#include <vector>

// Which calls of the chosen ones fail.
enum class Cuales_fallan {
  Todas,
  // Those on descriptors 3 and up (their first argument): a program the
  // thread starts still has its input, output and errors on 0, 1 and 2.
  // A failing read, though, also fails the thread's reading of those pipes
  // (above 2 on its side) and the program's loader reading its libraries,
  // so that no program starts: an archiver's own reads are failed by a
  // fake archiver that says what the real one says then.
  Desde_el_descriptor_3,
  // Only an openat that asks to write or create (its third argument): as
  // on a read-only disk, where opening to read still works.
  Al_abrir_para_escribir,
};

// In the sanitized build, UBSan checks the type of a polymorphic object
// the first time it meets that type by writing the object's first bytes to
// a pipe of its own, and stops the program when that write fails for any
// reason but a bad address: a thread whose writes fail must meet no such
// type it has not met before (an exception class thrown for the first time,
// say).
//
// From now on each of the system calls (__NR_fsync, __NR_write...) of the
// calling thread, or those of them that `cuales` says, fails with the
// error number without reaching the kernel.
void Falla_en_este_hilo(const std::vector<long>& llamadas, int error,
                        Cuales_fallan cuales = Cuales_fallan::Todas);

// From now on the kernel refuses every write at an offset (pwrite, as
// SQLite writes its files) of the calling thread with the error, as a full
// disk (ENOSPC) or a spent quota (EDQUOT) does.
void Llena_el_disco_de_este_hilo(int error);
