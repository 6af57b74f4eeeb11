// Exceptions of the text layer. They carry the message the user sees as a
// QString (file names may hold any character); what() gives the same text as
// UTF-8 for code that only knows std::exception.
#pragma once

#include <QString>
#include <stdexcept>

namespace quillet {

class EError : public std::runtime_error {
public:
    explicit EError(const QString& Msg) : std::runtime_error(Msg.toStdString()), FMessage(Msg) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

// A file could not be opened, read, created or written. The message names the
// file and the reason.
class EFileError : public EError {
public:
    using EError::EError;
};

// Bad arguments to an encoding object, or an unknown code page.
class EEncodingError : public EError {
public:
    using EError::EError;
};

// A load was stopped on request (its progress callback said so) before it
// was done; whatever it was to fill is as it was before.
class ELoadStopped : public std::exception {
public:
    const char* what() const noexcept override { return "load stopped"; }
};

} // namespace quillet
