#include "Permisos_de_este_hilo.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>

void Sin_privilegios_en_este_hilo() {
  // Capabilities are each thread's own: the bounding set keeps a program
  // started from here from being given them back as it starts.
  const int poderes[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};
  for (const int poder : poderes) ::prctl(PR_CAPBSET_DROP, poder, 0, 0, 0);
  ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
  __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct datos[_LINUX_CAPABILITY_U32S_3]{};
  if (::syscall(SYS_capget, &cabecera, datos) != 0) return;
  for (const int poder : poderes)
    for (__u32* conjunto : {&datos[CAP_TO_INDEX(poder)].effective, &datos[CAP_TO_INDEX(poder)].permitted,
                            &datos[CAP_TO_INDEX(poder)].inheritable})
      *conjunto &= ~CAP_TO_MASK(poder);
  ::syscall(SYS_capset, &cabecera, datos);
}
