/*
 * Takes away the calling thread's powers to ignore file permissions, and gives files to another
 * user. Refusals that come from the machine's limits are returned as reasons; other failures fail
 * the test.
 */
#include "Permisos_de_este_hilo.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

#include "base/Errores_del_sistema.h"

void Sin_privilegios_en_este_hilo() {
  // Capabilities are each thread's own: the bounding set keeps a program
  // started from here from being given them back as it starts.
  const int poderes[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
  // The results of these drops are not checked; capset below clears the same powers from the
  // thread's current sets.
  for (const int poder : poderes) ::prctl(PR_CAPBSET_DROP, poder, 0, 0, 0);
  ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
  __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct datos[_LINUX_CAPABILITY_U32S_3]{};
  // When the current sets cannot be read, nothing more is changed.
  if (::syscall(SYS_capget, &cabecera, datos) != 0) return;
  // Clears only these three powers, in the effective, permitted and inheritable sets; every other
  // capability keeps its bits.
  for (const int poder : poderes)
    for (__u32* conjunto : {&datos[CAP_TO_INDEX(poder)].effective, &datos[CAP_TO_INDEX(poder)].permitted,
                            &datos[CAP_TO_INDEX(poder)].inheritable})
      *conjunto &= ~CAP_TO_MASK(poder);
  ::syscall(SYS_capset, &cabecera, datos);
}

std::string Da_a_otro_usuario(const QByteArray& ruta, uid_t usuario) {
  if (::chown(ruta.constData(), usuario, usuario) == 0) return {};
  const int error = errno;
  const char* const por_que = error == EINVAL  ? "this user namespace has no such user"
                              : error == EPERM ? "this machine gives no power to give files away"
                                               : "the system refused it";
  const std::string motivo = "could not give \"" + ruta.toStdString() + "\" to user " + std::to_string(usuario) + ": " +
                             por_que + " (" + Texto_de_error(error).toStdString() + ")";
  // EINVAL and EPERM only give back the reason; any other error also fails the running test.
  if (error != EINVAL && error != EPERM) ADD_FAILURE() << motivo;
  return motivo;
}
