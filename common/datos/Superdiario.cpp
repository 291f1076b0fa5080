/*
 * Reads the super-journal name at the end of a database's rollback journal with the same checks
 * SQLite makes before it takes that name. The journal is opened once, without following a link or
 * blocking, and checked to be a regular file. It is then read only at fixed offsets with pread:
 * its first byte, the 16-byte trailer at its end and the name just before that trailer. Any check
 * that fails gives no name.
 */
#include "datos/Superdiario.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "datos/Vfs_de_la_suite.h"

namespace {

constexpr unsigned char magia_del_diario[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
// The trailer: the name's length and checksum, 4 bytes each, then the magic.
constexpr off_t cola = 16;

// Closes the journal when it leaves scope, so every early return closes it; copying is deleted so
// that it is closed once.
class Descriptor {
public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int operator*() const { return descriptor_; }

private:
  int descriptor_;
};

// All `cuantos` bytes at `donde`, or false.
bool Lee(int archivo, void* destino, std::size_t cuantos, off_t donde) {
  auto* bytes = static_cast<unsigned char*>(destino);
  while (cuantos > 0) {
    const ssize_t leidos = ::pread(archivo, bytes, cuantos, donde);
    if (leidos < 0 && errno == EINTR) continue;
    // A read of 0 bytes is the end of the file before all of them came, and counts as a failure.
    if (leidos <= 0) return false;
    bytes += leidos;
    donde += leidos;
    cuantos -= static_cast<std::size_t>(leidos);
  }
  return true;
}

// Four bytes read big-endian: 00 00 01 02 gives 258.
std::uint32_t Entero(const unsigned char* bytes) {
  return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

}  // namespace

std::optional<std::string> Superdiario_nombrado(const std::string& ruta_de_la_base) {
  if (ruta_de_la_base.empty()) return std::nullopt;
  const Descriptor diario(
      ::open((ruta_de_la_base + "-journal").c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (*diario < 0) return std::nullopt;
  struct stat datos {};
  if (::fstat(*diario, &datos) != 0 || !S_ISREG(datos.st_mode)) return std::nullopt;
  unsigned char primero = 0;
  // A first byte of zero marks a journal SQLite does not roll back.
  if (!Lee(*diario, &primero, 1, 0) || primero == 0) return std::nullopt;

  const off_t tamanio = datos.st_size;
  unsigned char final[cola];
  if (tamanio < cola || !Lee(*diario, final, sizeof final, tamanio - cola)) return std::nullopt;
  // For a journal of 100 bytes with a name of 10, the length is at 84, the checksum at 88 and the
  // magic at 92, and the name lies at 74 through 83.
  const std::uint32_t largo = Entero(final);
  std::uint32_t suma = Entero(final + 4);
  // SQLite's room for the name is its layer's longest path and a NUL.
  const auto lugar = static_cast<std::uint32_t>(sqlite3_vfs_find(Vfs_de_la_suite())->mxPathname) + 1;
  // The name must be non-empty, fit SQLite's room and fit in the file before the trailer.
  if (largo >= lugar || largo > tamanio - cola || largo == 0 ||
      std::memcmp(final + 8, magia_del_diario, sizeof magia_del_diario) != 0)
    return std::nullopt;
  std::string nombre(largo, '\0');
  if (!Lee(*diario, nombre.data(), largo, tamanio - cola - largo)) return std::nullopt;
  // Summed as SQLite sums it, over plain chars: signed ones where the
  // compiler's are.
  for (const char byte : nombre) suma -= static_cast<std::uint32_t>(byte);
  // The checksum less every byte of the name must wrap to exactly zero, modulo 2^32.
  if (suma != 0) return std::nullopt;
  // A name made only of NULs becomes empty and gives none.
  nombre.resize(std::strlen(nombre.c_str()));
  if (nombre.empty()) return std::nullopt;
  return nombre;
}
