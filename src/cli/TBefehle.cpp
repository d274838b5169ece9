#include "cli/TBefehle.h"

#include "base/TFehler.h"
#include "base/TOrte.h"
#include "cli/TAktualisierungsBefehl.h"
#include "cli/TAnalyseBefehl.h"
#include "cli/TArgumentFehler.h"
#include "cli/TArgumente.h"
#include "cli/TExportBefehl.h"
#include "cli/TImportBefehl.h"
#include "cli/TKonsolenLauf.h"
#include "cli/TPruefBefehl.h"
#include "cli/TQuotenImportBefehl.h"
#include "cli/TReparaturBefehl.h"
#include "cli/TStatistikBefehl.h"
#include "cli/TSuchBefehl.h"
#include "cli/TTippsBefehl.h"
#include "cli/TWertBefehl.h"
#include "cli/TZufallBefehl.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QString Home = u"home"_s;
const QString Einstellungen = u"settings"_s;
const QString Json = u"json"_s;

QList<QCommandLineOption> allgemeineOptionen()
{
    return {{Home, u"The folder that holds the history file (default: the window program's data folder)."_s, u"DIR"_s},
            {Einstellungen,
             u"A .reg settings file to take the options from (default: the user's settings); only read."_s, u"FILE"_s},
            {Json, u"Prints the result as one JSON object."_s}};
}

void ausgeben(const QString& text)
{
    // Written by length: a NUL in a text would end fputs early and lose the rest.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

TBefehle::TBefehle()
{
    m_befehle.push_back(std::make_unique<TStatistikBefehl>());
    m_befehle.push_back(std::make_unique<TTippsBefehl>());
    m_befehle.push_back(std::make_unique<TPruefBefehl>());
    m_befehle.push_back(std::make_unique<TSuchBefehl>());
    m_befehle.push_back(std::make_unique<TAnalyseBefehl>());
    m_befehle.push_back(std::make_unique<TZufallBefehl>());
    m_befehle.push_back(std::make_unique<TWertBefehl>());
    m_befehle.push_back(std::make_unique<TAktualisierungsBefehl>());
    m_befehle.push_back(std::make_unique<TImportBefehl>());
    m_befehle.push_back(std::make_unique<TQuotenImportBefehl>());
    m_befehle.push_back(std::make_unique<TExportBefehl>());
    m_befehle.push_back(std::make_unique<TReparaturBefehl>());
}

TBefehle::~TBefehle() = default;

const TBefehl* TBefehle::finden(const QString& name) const
{
    for (const auto& befehl : m_befehle)
        if (befehl->name() == name)
            return befehl.get();
    return nullptr;
}

QString TBefehle::uebersicht() const
{
    QString text = u"The command-line companion of EuroVek: runs the program's own operations on the history in "_s
                   u"Home, without a window. The options come from the settings file, which is never written.\n\n"_s
                   u"Commands:\n"_s;
    for (const auto& befehl : m_befehle)
        text += u"  "_s + befehl->aufruf() + u'\n';
    text += u"\nStatistics: "_s + TStatistikBefehl::namen().join(u", "_s) + u'\n' +
            u"Dates: YYYY-MM-DD or dd.mm.yyyy.\n"_s
            u"search and analyse answer every \"go on\" question Yes; analyse still writes its report to "_s
            u"Test.rtf in Home, and nothing is opened.\n"_s
            u"Exit status: 0 success, 1 data or file error, 2 bad arguments, 3 nothing done (tips computed no "
            u"row, an import took no line, a statistic found no draw).\n"_s
            u"\"eurovek-cli COMMAND --help\" describes one command."_s;
    return text;
}

void TBefehle::einrichten(QCommandLineParser& parser, const TBefehl* befehl) const
{
    parser.addHelpOption();
    parser.addOptions(allgemeineOptionen());
    if (befehl) {
        parser.setApplicationDescription(befehl->aufruf() + u"\n\n"_s + befehl->beschreibung());
        parser.addPositionalArgument(befehl->name(), u"The command, as described above."_s, befehl->aufruf());
        parser.addOptions(befehl->optionen());
    } else {
        parser.setApplicationDescription(uebersicht());
        parser.addPositionalArgument(u"command"_s, u"One of the commands above."_s);
    }
}

int TBefehle::ausfuehren(const QStringList& argumente)
{
    try {
        return lauf(argumente);
    } catch (const TArgumentFehler& fehler) {
        TKonsolenDialoge::melden(fehler.text() + u" (usage: eurovek-cli COMMAND [options]; see --help)"_s);
        return 2;
    } catch (const TFehler& fehler) {
        TKonsolenDialoge::melden(fehler.text());
        return 1;
    }
}

int TBefehle::lauf(const QStringList& argumente)
{
    // First pass with every option of every command, only to find the command: an option's
    // value must not be taken for the command's name.
    QCommandLineParser suche;
    einrichten(suche, nullptr);
    QStringList bekannt;
    for (const auto& befehl : m_befehle) {
        for (const QCommandLineOption& option : befehl->optionen()) {
            if (!bekannt.contains(option.names().first()))
                suche.addOption(option);
            bekannt += option.names();
        }
    }
    suche.parse(argumente);
    const QString name = suche.positionalArguments().value(0);
    const TBefehl* befehl = finden(name);

    QCommandLineParser parser;
    einrichten(parser, befehl);
    const bool gelesen = parser.parse(argumente);
    if (parser.isSet(u"help"_s)) {
        ausgeben(parser.helpText());
        return 0;
    }
    if (!gelesen)
        throw TArgumentFehler(parser.errorText());
    if (!befehl)
        throw TArgumentFehler(name.isEmpty() ? u"no command given"_s : u"unknown command '"_s + name + u'\'');
    const TArgumente args(parser, parser.positionalArguments().mid(1));

    TOrte orte = TOrte::bestimmen(QCoreApplication::applicationDirPath());
    if (args.gesetzt(Home)) {
        const QFileInfo ordner(args.wert(Home));
        if (!ordner.isDir())
            throw TFehler(QDir::toNativeSeparators(args.wert(Home)) + u": no such folder"_s);
        // Cleaned, so that "DIR/" does not give "DIR//Test.rtf" in paths the run prints.
        orte.Home = QDir(ordner.absoluteFilePath()).absolutePath() + u'/';
        // A folder the player names is theirs as it is: nothing is carried into it.
        orte.altesHome.clear();
    }
    const bool einstellungenGenannt = args.gesetzt(Einstellungen);
    TKonsolenLauf konsole(orte, einstellungenGenannt ? args.wert(Einstellungen) : TRegDateiSpeicher::standardPfad(),
                          einstellungenGenannt);

    TErgebnis ergebnis = befehl->ausfuehren(konsole, args);
    // Damaged records were passed over: said before the result, which they may have changed.
    const THistorie& historie = konsole.kern().historie();
    if (const TSchaden* schaden = historie.bekannterSchaden(); schaden && schaden->beschaedigt())
        TKonsolenLauf::warnen(historie.ablehnung(*schaden));
    // An error the core showed through its dialog port (already on stderr) fails the run too.
    if (!konsole.dialoge().fehlerTexte().isEmpty())
        ergebnis.fehlgeschlagen = true;

    if (args.gesetzt(Json)) {
        QJsonObject daten = ergebnis.daten;
        daten.insert(u"command"_s, befehl->name());
        ausgeben(QString::fromUtf8(QJsonDocument(daten).toJson(QJsonDocument::Indented)));
    } else {
        ausgeben(befehl->alsText(ergebnis.daten).join(u'\n') + u'\n');
    }
    if (!ergebnis.fehler.isEmpty())
        TKonsolenDialoge::melden(ergebnis.fehler);
    if (ergebnis.fehlgeschlagen)
        return 1;
    return ergebnis.nichtsGetan ? 3 : 0;
}
