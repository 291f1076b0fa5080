// Loses the only pointer to a block before it ends, so that LeakSanitizer
// must report it and fail the process at exit (see Comprueba_fuga.cmake).

// Volatile, so that the compiler can neither drop the block nor keep its
// address somewhere the leak checker would find it.
char* volatile perdido;

int main() {
  perdido = new char[64];
  perdido = nullptr;
  return 0;
}
