// Writes the language files of the folder "land" from the windows as the program creates
// them. Usage:
//   eurovek_sprachschreiber <land/quellen> <output folder land>
//       EuroVek.txt, EuroVek.txt.<code> for every <code>.tsv, Radio.txt.de, meldungen.txt.de
//   eurovek_sprachschreiber --vorlage <code.tsv>
//       rewrites a keyed source in visiting order; controls it lacks are added commented out
//       with their German texts

#include "TSprachSchreiber.h"

#include "base/TDateiSchreiber.h"
#include "base/TMeldungen.h"
#include "forms/TAnwendung.h"
#include "forms/TQtKomponenten.h"
#include "kern/TKern.h"
#include "platform/IDialoge.h"
#include "platform/IHttp.h"
#include "platform/IKlang.h"
#include "platform/IShell.h"
#include "shell/TSpeicherImSpeicher.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The windows are only created, never shown: nothing may wait for the user or the network.
class TStilleDialoge : public IDialoge
{
public:
    void fehler(const QString&) override {}
    void meldung(const QString&, const QString&) override {}
    bool frage(const QString&, const QString&) override { return false; }
    std::optional<QString> eingabe(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> dateiSpeichern(const TDateiDialog&) override { return {}; }
    std::optional<QString> dateiOeffnen(const TDateiDialog&) override { return {}; }
};

class TStilleShell : public IShell
{
public:
    bool oeffnen(const QString&) override { return false; }
    bool starten(const QString&, const QStringList&) override { return false; }
};

class TStillerKlang : public IKlang
{
public:
    void spielen(const QString&) override {}
};

class TKeinHttp : public IHttp
{
public:
    THttpAntwort holen(const THttpAnfrage&) override
    {
        THttpAntwort a;
        a.fehlerText = u"no network while writing the language files"_s;
        return a;
    }
};

void melden(const QString& text)
{
    std::fprintf(stderr, "eurovek_sprachschreiber: %s\n", text.toLocal8Bit().constData());
}

QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw TFehler(pfad + u": "_s + datei.errorString());
    return datei.readAll();
}

TSprachQuelle quelleLesen(const QString& pfad)
{
    TSprachQuelle quelle = TSprachQuelle::lesen(lesen(pfad));
    if (!quelle.fehler().isEmpty())
        throw TFehler(pfad + u": "_s + quelle.fehler().join(u"; "_s));
    return quelle;
}

int schreiben(const QList<TSprachSchreiber::TEintrag>& eintraege, const QStringList& meldungen,
              const QStringList& radioItems, const QString& quellen, const QString& ziel)
{
    if (!QDir().mkpath(ziel))
        throw TFehler(ziel + u": cannot create the folder"_s);
    const QString basis = ziel + u"/EuroVek.txt"_s;
    TDateiSchreiber::ersetzen(basis, TSprachSchreiber::basisdatei(eintraege));
    TDateiSchreiber::ersetzen(ziel + u"/meldungen.txt.de"_s, TSprachSchreiber::zeilenDatei(meldungen));
    TDateiSchreiber::ersetzen(ziel + u"/Radio.txt.de"_s, TSprachSchreiber::zeilenDatei(radioItems));

    const QFileInfoList tsv = QDir(quellen).entryInfoList({u"*.tsv"_s}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : tsv) {
        const QString code = info.completeBaseName();
        const TSprachSchreiber::TSprachdatei datei =
            TSprachSchreiber::sprachdatei(eintraege, quelleLesen(info.filePath()));
        TDateiSchreiber::ersetzen(basis + u'.' + code, datei.bytes);
        // Reported, not fatal: the build goes on and the tests name what is missing.
        for (const QString& f : datei.fehlend)
            melden(code + u": not translated, German used: "_s + f);
        for (const QString& u : datei.ueberzaehlig)
            melden(code + u": no such control: "_s + u);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool vorlage = args.size() == 3 && args.at(1) == u"--vorlage";
    if (!vorlage && args.size() != 3) {
        melden(u"usage: eurovek_sprachschreiber <land/quellen> <land>  |  --vorlage <code.tsv>"_s);
        return 2;
    }

    try {
        QTemporaryDir ordner;
        if (!ordner.isValid())
            throw TFehler(u"no temporary folder: "_s + ordner.errorString());
        TOrte orte;
        orte.programmOrdner = ordner.path() + u'/';
        orte.Home = orte.programmOrdner;
        orte.datenOrdner = {orte.programmOrdner};
        TKern kern(orte);
        // The built-in German texts, taken before any window or language could change them.
        const QStringList meldungen = TMeldungen::deutsch();
        const QStringList radioItems = kern.optionen().radioItems();

        TSpeicherImSpeicher speicher;
        TStilleDialoge dialoge;
        TStilleShell shell;
        TStillerKlang klang;
        TKeinHttp http;
        TPorts vorgaben;
        vorgaben.dialoge = &dialoge;
        vorgaben.shell = &shell;
        vorgaben.klang = &klang;
        vorgaben.http = &http;
        TAnwendung anwendung(kern, speicher, vorgaben);
        const QList<TSprachSchreiber::TEintrag> eintraege =
            TSprachSchreiber::eintraege(TQtKomponenten::besuchen(anwendung.fenster()));

        if (vorlage) {
            const QString pfad = args.at(2);
            const TSprachQuelle alt = QFileInfo::exists(pfad) ? quelleLesen(pfad) : TSprachQuelle();
            TDateiSchreiber::ersetzen(pfad, TSprachSchreiber::vorlage(eintraege, alt));
            return 0;
        }
        return schreiben(eintraege, meldungen, radioItems, args.at(1), args.at(2));
    } catch (const TFehler& fehler) {
        melden(fehler.text());
        return 1;
    }
}
