#pragma once

#include <QString>

#include <optional>

// The checks every web address passes before the program requests or opens it.
namespace TWebAdresse {

// True for a well-formed http or https address with a host; nothing else is ever opened.
bool oeffenbar(const QString& adresse);

// "https://" + host + pfad for a service host from the settings ("name" or "name:port");
// nothing when the host is empty or is more than a host and port (a path, a query or a
// login in it would change what is requested).
std::optional<QString> dienst(const QString& host, const QString& pfad);

} // namespace TWebAdresse
