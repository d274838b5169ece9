#include "output/TWebAdresse.h"

#include <QUrl>

using namespace Qt::StringLiterals;

bool TWebAdresse::oeffenbar(const QString& adresse)
{
    const QUrl url(adresse, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    return url.isValid() && (schema == u"http"_s || schema == u"https"_s) && !url.host().isEmpty();
}

std::optional<QString> TWebAdresse::dienst(const QString& host, const QString& pfad)
{
    const QString name = host.trimmed();
    if (name.isEmpty())
        return std::nullopt;
    const QUrl nurHost(u"https://"_s + name + u'/', QUrl::StrictMode);
    if (!nurHost.isValid() || nurHost.host().isEmpty() || !nurHost.userInfo().isEmpty() || nurHost.path() != u"/"_s ||
        nurHost.hasQuery() || nurHost.hasFragment())
        return std::nullopt;
    return u"https://"_s + name + pfad;
}
