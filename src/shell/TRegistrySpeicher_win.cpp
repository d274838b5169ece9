/*
 * Implements the settings store on the Windows registry. Every call splits its key path into a
 * root handle and a subpath, opens or creates the key just for that call and lets a scope guard
 * close it again. Reads return nothing when the key or the value is absent; every other failure,
 * and also an unknown root, throws TFehler carrying the system's error text.
 */
#include "shell/TRegistrySpeicher_win.h"

#include "base/TFehler.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <QByteArray>

#include <limits>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Closes an open key when it goes out of scope.
class TOffenerSchluessel
{
public:
    TOffenerSchluessel() = default;
    // Closes nothing while h is still null.
    ~TOffenerSchluessel()
    {
        if (h)
            RegCloseKey(h);
    }
    // Copying is deleted so that one handle can never be closed twice.
    TOffenerSchluessel(const TOffenerSchluessel&) = delete;
    TOffenerSchluessel& operator=(const TOffenerSchluessel&) = delete;

    HKEY h = nullptr;
};

QString fehlerText(const QString& was, LSTATUS status)
{
    return was + u": "_s + qt_error_string(int(status));
}

// "HKEY_CURRENT_USER\SOFTWARE\Zandvorm" -> the root key and the path below it.
std::pair<HKEY, std::wstring> zerlegen(const QString& schluessel)
{
    // Root names must be spelled out in full, though in any case; trailing separators are dropped,
    // so "HKEY_CURRENT_USER\SOFTWARE\" opens SOFTWARE under the current user's root, and a bare
    // root gives an empty subpath.
    const qsizetype trenner = schluessel.indexOf(u'\\');
    const QString wurzel = trenner < 0 ? schluessel : schluessel.left(trenner);
    QString rest = trenner < 0 ? QString() : schluessel.mid(trenner + 1);
    while (rest.endsWith(u'\\'))
        rest.chop(1);
    const std::pair<QString, HKEY> wurzeln[] = {
        {u"HKEY_CURRENT_USER"_s, HKEY_CURRENT_USER},     {u"HKEY_LOCAL_MACHINE"_s, HKEY_LOCAL_MACHINE},
        {u"HKEY_CLASSES_ROOT"_s, HKEY_CLASSES_ROOT},     {u"HKEY_USERS"_s, HKEY_USERS},
        {u"HKEY_CURRENT_CONFIG"_s, HKEY_CURRENT_CONFIG},
    };
    for (const auto& [name, hkey] : wurzeln)
        if (wurzel.compare(name, Qt::CaseInsensitive) == 0)
            return {hkey, rest.toStdWString()};
    // Every public method goes through here, so even schluesselExistiert throws for an unknown
    // root.
    throw TFehler(schluessel + u": unknown registry root"_s);
}

} // namespace

bool TRegistrySpeicher::schluesselExistiert(const QString& schluessel) const
{
    const auto [wurzel, pfad] = zerlegen(schluessel);
    TOffenerSchluessel s;
    // Any failure to open, not only a missing key, reads as not existing.
    return RegOpenKeyExW(wurzel, pfad.c_str(), 0, KEY_READ, &s.h) == ERROR_SUCCESS;
}

void TRegistrySpeicher::schluesselAnlegen(const QString& schluessel)
{
    const auto [wurzel, pfad] = zerlegen(schluessel);
    TOffenerSchluessel s;
    // Creates missing keys on the way or opens an existing one; the handle is only kept so that
    // the guard closes it.
    const LSTATUS status =
        RegCreateKeyExW(wurzel, pfad.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ, nullptr, &s.h, nullptr);
    if (status != ERROR_SUCCESS)
        throw TFehler(fehlerText(schluessel, status));
}

std::optional<TRegWert> TRegistrySpeicher::wert(const QString& schluessel, const QString& name) const
{
    const auto [wurzel, pfad] = zerlegen(schluessel);
    TOffenerSchluessel s;
    // A missing key reads as a missing value; a denied or otherwise failed open throws.
    LSTATUS status = RegOpenKeyExW(wurzel, pfad.c_str(), 0, KEY_QUERY_VALUE, &s.h);
    if (status == ERROR_FILE_NOT_FOUND)
        return std::nullopt;
    if (status != ERROR_SUCCESS)
        throw TFehler(fehlerText(schluessel, status));

    const std::wstring wertName = name.toStdWString();
    // The value may change between asking for its size and reading it: ask again then.
    for (int versuch = 0; versuch < 8; ++versuch) {
        DWORD typ = 0;
        DWORD groesse = 0;
        status = RegQueryValueExW(s.h, wertName.c_str(), nullptr, &typ, nullptr, &groesse);
        if (status == ERROR_FILE_NOT_FOUND)
            return std::nullopt;
        if (status != ERROR_SUCCESS)
            break;
        QByteArray daten(qsizetype(groesse), '\0');
        // The second query overwrites gelesen with the byte count actually delivered, which may be
        // less than the size asked for.
        DWORD gelesen = groesse;
        status =
            RegQueryValueExW(s.h, wertName.c_str(), nullptr, &typ, reinterpret_cast<LPBYTE>(daten.data()), &gelesen);
        if (status == ERROR_MORE_DATA)
            continue;
        if (status == ERROR_FILE_NOT_FOUND)
            return std::nullopt;
        if (status != ERROR_SUCCESS)
            break;
        daten.truncate(qsizetype(gelesen));
        return TRegWert{quint32(typ), daten};
    }
    // Reached by a failed query or by running out of retries; the message names the key and the
    // value.
    throw TFehler(fehlerText(schluessel + u'\\' + name, status));
}

void TRegistrySpeicher::setWert(const QString& schluessel, const QString& name, const TRegWert& wert)
{
    const auto [wurzel, pfad] = zerlegen(schluessel);
    TOffenerSchluessel s;
    LSTATUS status = RegCreateKeyExW(wurzel, pfad.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                                     &s.h, nullptr);
    if (status != ERROR_SUCCESS)
        throw TFehler(fehlerText(schluessel, status));
    // The size is passed as a DWORD, so larger data is refused before the cast could cut it short.
    if (wert.daten.size() > qsizetype(std::numeric_limits<DWORD>::max()))
        throw TFehler(fehlerText(schluessel + u'\\' + name, ERROR_INVALID_PARAMETER));
    const std::wstring wertName = name.toStdWString();
    // The type number goes through as it is, so kinds the wrapper does not know are written back
    // unchanged.
    status = RegSetValueExW(s.h, wertName.c_str(), 0, DWORD(wert.art),
                            reinterpret_cast<const BYTE*>(wert.daten.constData()), DWORD(wert.daten.size()));
    if (status != ERROR_SUCCESS)
        throw TFehler(fehlerText(schluessel + u'\\' + name, status));
}
