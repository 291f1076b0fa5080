#pragma once
// Files' permissions that hold for the test as for a user: root reads,
// writes and removes whatever it likes, so a test of what a user meets in
// a folder that is not theirs to change must give up that power first.

// From now on the calling thread, and every thread and program it starts,
// is bound by the permissions of files and folders as a user without
// privileges is. Only for a thread of the test's own: the powers given up
// never come back to it. Nothing changes where they were not held.
void Sin_privilegios_en_este_hilo();
