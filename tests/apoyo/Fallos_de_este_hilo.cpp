#include "Fallos_de_este_hilo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <vector>

void Falla_en_este_hilo(const std::vector<long>& llamadas, int error, Cuales_fallan cuales) {
  // The call's number is compared with each chosen one; a match jumps past
  // the rest and the "allow" that ends them to the argument's check, if
  // any, and then to the error.
  const auto cantidad = static_cast<unsigned char>(llamadas.size());
  std::vector<sock_filter> filtro{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
  unsigned char restantes = cantidad;
  for (const long llamada : llamadas)
    filtro.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(llamada), restantes--, 0));
  const sock_filter permite = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW);
  filtro.push_back(permite);
  // The low half of a 64-bit argument, first on this little-endian machine.
  if (cuales == Cuales_fallan::Desde_el_descriptor_3) {
    filtro.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));
    filtro.push_back(BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, 3, 1, 0));
    filtro.push_back(permite);
  } else if (cuales == Cuales_fallan::Al_abrir_para_escribir) {
    filtro.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])));
    filtro.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_WRONLY | O_RDWR | O_CREAT, 1, 0));
    filtro.push_back(permite);
  }
  filtro.push_back(
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)));
  const sock_fprog programa{static_cast<unsigned short>(filtro.size()), filtro.data()};
  // Without privileges a filter needs the thread never to gain any.
  EXPECT_EQ(::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0) << std::strerror(errno);
  EXPECT_EQ(::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programa), 0) << std::strerror(errno);
}

void Llena_el_disco_de_este_hilo(int error) { Falla_en_este_hilo({__NR_pwrite64}, error); }
