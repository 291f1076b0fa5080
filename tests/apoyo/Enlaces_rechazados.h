#pragma once
// Stands in for a file system without hard links (a FAT stick, some network
// shares): while an object lives, every link() of this process fails with
// the given error, the way such a file system refuses it.
class Enlaces_rechazados {
public:
  explicit Enlaces_rechazados(int error);
  ~Enlaces_rechazados();
  Enlaces_rechazados(const Enlaces_rechazados&) = delete;
  Enlaces_rechazados& operator=(const Enlaces_rechazados&) = delete;
  // How many links were refused meanwhile.
  int Rechazados() const;
};
