#pragma once
// The class library's exception types, as the programs throw and catch them.
#include <QString>
#include <stdexcept>

class Exception : public std::exception {
public:
  explicit Exception(QString mensaje) : Message(std::move(mensaje)), bytes_(Message.toUtf8()) {}
  const char* what() const noexcept override { return bytes_.constData(); }
  QString Message;

private:
  QByteArray bytes_;
};

// Ends what is under way without another word: a box has already told the
// user why. The application's handler shows nothing for it.
class EAbort : public Exception {
public:
  EAbort() : Exception(QString()) {}
};

// A text that is no number for StrToFloat.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};
