#include "history/THistorienStart.h"

#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TMeldungen.h"
#include "history/THeimUmzug.h"
#include "history/TMitgelieferteZiehungen.h"
#include "history/TProzessSperre.h"
#include "history/TZiehungsDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

using namespace Qt::StringLiterals;

bool THistorienStart::istRest(const QString& name, const QString& historienName)
{
    // The backup a repair writes is "<history>.beschaedigt", then ".beschaedigt.2" and on.
    // QSaveFile's six characters are letters only (Qt 6.4, QTemporaryFileName).
    const QRegularExpression muster(u"\\A"_s + QRegularExpression::escape(historienName) +
                                    u"(\\.beschaedigt(\\.[0-9]+)?)?\\.[A-Za-z]{6}\\z"_s);
    if (!muster.match(name).hasMatch())
        return false;
    // Six letters shaped like a word ("backup", "BACKUP", "Sicher") are more likely the
    // player's own copy than Qt's random mix of cases: kept. A leftover kept only takes room.
    const QString zeichen = name.right(6);
    const QString rest = zeichen.mid(1);
    return zeichen != zeichen.toLower() && zeichen != zeichen.toUpper() &&
           !(zeichen.at(0).isUpper() && rest == rest.toLower());
}

QStringList THistorienStart::resteEntfernen(const QString& historienPfad)
{
    const QFileInfo historie(historienPfad);
    QStringList entfernt;
    const QFileInfoList kandidaten = historie.dir().entryInfoList(
        {historie.fileName() + u".*"_s}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& datei : kandidaten) {
        if (!datei.isFile() || datei.isSymLink() || !istRest(datei.fileName(), historie.fileName()))
            continue;
        // One that cannot be removed (a read-only folder) only takes room: the start goes on.
        if (QFile::remove(datei.filePath()))
            entfernt.append(datei.fileName());
    }
    return entfernt;
}

QList<TStartHinweis> THistorienStart::vorbereiten(const THistorienOrte& orte, const TMeldungen& m, bool& geaendert)
{
    QList<TStartHinweis> hinweise;
    const auto schritt = [&](auto&& tun) {
        try {
            tun();
        } catch (const TFehler& fehler) {
            hinweise.append({fehler.text(), true});
        }
    };
    std::optional<TProzessSperre> sperre;
    try {
        sperre.emplace(orte.historie, m);
    } catch (const TFehler& belegt) {
        // Another program is writing it right now: it prepares nothing then, and the
        // next start tries again.
        hinweise.append({belegt.text(), true});
        return hinweise;
    }

    schritt([&] { resteEntfernen(orte.historie); });
    // Before the first start's shipped draws, which must never win over the player's own.
    bool historieFehlt = false;
    schritt([&] {
        const QString home = QFileInfo(orte.historie).path() + u'/';
        const TUmzug umzug =
            THeimUmzug::uebernehmen(orte.altesHome, home, QFileInfo(orte.historie).fileName(), orte.installiert);
        historieFehlt = umzug.historieFehlt;
        if (!umzug.kopiert.isEmpty()) {
            geaendert = true;
            hinweise.append({m.Meldung(MUmzug).arg(QDir::toNativeSeparators(orte.altesHome),
                                                   QDir::toNativeSeparators(home), umzug.kopiert.join(u", "_s)),
                             false});
        }
        for (const QString& fehler : umzug.fehler)
            hinweise.append({fehler, true});
    });
    // The conversion writes the new file atomically: a failure leaves no partial history.
    schritt([&] { geaendert = TZiehungsDatei::altKonvertieren(orte.historie, orte.altDatei) || geaendert; });
    // The very first start begins with the draws the program ships with; the player is told
    // once what they hold and how to bring them up to date.
    schritt([&] {
        if (historieFehlt)
            return;
        if (const auto anlage = TMitgelieferteZiehungen::anlegen(orte.historie, orte.altDatei, orte.mitgeliefert, m)) {
            geaendert = true;
            if (anlage->fehler.isEmpty())
                hinweise.append(
                    {m.Meldung(130).arg(QString::number(anlage->anzahl), TDatum::kurz(anlage->letzte)), false});
            else
                hinweise.append({m.Meldung(131).arg(anlage->fehler), false});
        }
    });
    // An append cut short by a crash leaves part of a record at the end. Readers pass it over;
    // here it is cut off once, and the user is told.
    // A file that cannot be written keeps it: reading commands must not fail on it.
    schritt([&] {
        const TZiehungsDatei datei(orte.historie);
        const qint64 rest = datei.fragment();
        if (rest == 0)
            return;
        if (!datei.beschreibbar()) {
            hinweise.append({m.Meldung(MeldungFragmentBleibt).arg(rest), false});
            return;
        }
        if (datei.fragmentEntfernen() > 0) {
            geaendert = true;
            hinweise.append({m.Meldung(122).arg(rest), false});
        }
    });
    return hinweise;
}
