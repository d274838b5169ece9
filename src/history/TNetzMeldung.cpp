#include "history/TNetzMeldung.h"

#include "base/TMeldungen.h"
#include "platform/TQtHttp.h"

using namespace Qt::StringLiterals;

QString TNetzMeldung::text(const THttpAntwort& a, const TMeldungen& m)
{
    switch (a.ursache) {
    case THttpUrsache::Zeitlimit:
        return m.Meldung(174).arg(QString::number(static_cast<double>(a.grenze) / 1000.0));
    case THttpUrsache::Umleitungen:
        return m.Meldung(175).arg(TQtHttp::MaxUmleitungen);
    case THttpUrsache::UmleitungSchema:
        return m.Meldung(176).arg(a.detail);
    case THttpUrsache::Zertifikat:
        return m.Meldung(177).arg(a.detail);
    case THttpUrsache::ZuGross:
        return m.Meldung(178).arg(QString::number(static_cast<double>(a.grenze) / 1024.0));
    case THttpUrsache::Keine:
    case THttpUrsache::Abgebrochen:
        break;
    }
    // An error status says more as its status line than as Qt's text about it.
    return a.status >= 400 || a.fehlerText.isEmpty() ? a.statusZeile : a.fehlerText;
}
