#pragma once
// Files' permissions that hold for the test as for a user: root reads,
// writes and removes whatever it likes, so a test of what a user meets in
// a folder that is not theirs to change must give up that power first.
#include <sys/types.h>
#include <QByteArray>
#include <string>

// From now on the calling thread, and every thread and program it starts,
// is bound by the permissions of files and folders as a user without
// privileges is. Only for a thread of the test's own: the powers given up
// never come back to it. Nothing changes where they were not held.
void Sin_privilegios_en_este_hilo();

// Gives the file or folder to the user, and the group, of number
// `usuario`, as data copied from another account are. Empty when done;
// else why this machine does not let it be done (a container's root with
// no power to give files away, a user namespace where that user does not
// exist), for the test to say what it could not try. Any other failure
// fails the test.
std::string Da_a_otro_usuario(const QByteArray& ruta, uid_t usuario);
