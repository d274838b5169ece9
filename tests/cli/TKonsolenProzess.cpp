#include "TKonsolenProzess.h"

#include "history/TZiehungsDatei.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

QStringList TProzessErgebnis::zeilen() const
{
    QStringList z = text().split(u'\n');
    if (!z.isEmpty() && z.constLast().isEmpty())
        z.removeLast();
    return z;
}

QJsonObject TProzessErgebnis::json() const
{
    QJsonParseError fehlerInfo;
    const QJsonDocument doc = QJsonDocument::fromJson(aus, &fehlerInfo);
    EXPECT_EQ(fehlerInfo.error, QJsonParseError::NoError) << fehlerInfo.errorString().toStdString() << "\n"
                                                          << aus.toStdString();
    EXPECT_TRUE(doc.isObject()) << aus.toStdString();
    return doc.object();
}

TKonsolenProzess::TKonsolenProzess()
{
    EXPECT_TRUE(m_ordner.isValid());
    QDir(m_ordner.path()).mkpath(u"home"_s);
    einstellungenSchreiben({});
}

void TKonsolenProzess::einstellungenSchreiben(const QStringList& werte)
{
    QString text =
        u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\EuroVek]\r\n"_s;
    for (const QString& wert : werte)
        text += wert + u"\r\n"_s;
    dateiSchreiben(u"EuroVek.reg"_s, text.toUtf8());
}

void TKonsolenProzess::historieSchreiben(const QVector<TZiehung>& ziehungen)
{
    TZiehungsDatei(historienPfad()).neuSchreiben(ziehungen);
}

QString TKonsolenProzess::dateiSchreiben(const QString& name, const QByteArray& inhalt)
{
    QFile datei(pfad(name));
    EXPECT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    datei.write(inhalt);
    return datei.fileName();
}

TProzessErgebnis TKonsolenProzess::starten(const QStringList& argumente) const
{
    return startenOhneOrte(argumente + QStringList{u"--home"_s, home(), u"--settings"_s, einstellungen()});
}

void TKonsolenProzess::vorbereiten(QProcess& prozess, const QStringList& argumente) const
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"HOME"_s, m_ordner.path());
    umgebung.insert(u"XDG_CONFIG_HOME"_s, pfad(u"config"_s));
    umgebung.insert(u"XDG_DATA_HOME"_s, pfad(u"data"_s));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(m_programm, argumente);
}

void TKonsolenProzess::ohneMitgelieferte()
{
    // A copy, not a link: the program finds its shipped files beside its own file.
    const QString ordner = pfad(u"programm"_s);
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString kopie = ordner + u"/eurovek-cli"_s;
    ASSERT_TRUE(QFile::copy(m_programm, kopie)) << kopie.toStdString();
    m_programm = kopie;
}

std::unique_ptr<QProcess> TKonsolenProzess::imHintergrund(const QStringList& argumente) const
{
    auto prozess = std::make_unique<QProcess>();
    vorbereiten(*prozess, argumente);
    EXPECT_TRUE(prozess->waitForStarted()) << prozess->errorString().toStdString();
    return prozess;
}

bool TKonsolenProzess::toetenNach(const QStringList& argumente, int ms) const
{
    QProcess prozess;
    vorbereiten(prozess, argumente + QStringList{u"--home"_s, home(), u"--settings"_s, einstellungen()});
    if (!prozess.waitForStarted()) {
        ADD_FAILURE() << "eurovek-cli did not start: " << prozess.errorString().toStdString();
        return false;
    }
    QEventLoop warten;
    QObject::connect(&prozess, &QProcess::finished, &warten, &QEventLoop::quit);
    QTimer::singleShot(ms, &warten, &QEventLoop::quit);
    if (prozess.state() != QProcess::NotRunning)
        warten.exec();
    const bool lief = prozess.state() != QProcess::NotRunning;
    prozess.kill(); // SIGKILL: no handler, no flush, no clean-up
    prozess.waitForFinished();
    return lief;
}

TProzessErgebnis TKonsolenProzess::startenOhneOrte(const QStringList& argumente) const
{
    QProcess prozess;
    vorbereiten(prozess, argumente);
    TProzessErgebnis lauf;
    if (!prozess.waitForStarted()) {
        ADD_FAILURE() << "eurovek-cli did not start: " << prozess.errorString().toStdString();
        return lauf;
    }
    // An event loop rather than waitForFinished: a test's HTTP server answers from this thread.
    QEventLoop warten;
    QObject::connect(&prozess, &QProcess::finished, &warten, &QEventLoop::quit);
    QTimer::singleShot(240000, &warten, &QEventLoop::quit);
    if (prozess.state() != QProcess::NotRunning)
        warten.exec();
    if (prozess.state() != QProcess::NotRunning) {
        prozess.kill();
        prozess.waitForFinished();
        ADD_FAILURE() << "eurovek-cli did not end";
    }
    lauf.status = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    lauf.aus = prozess.readAllStandardOutput();
    lauf.fehler = prozess.readAllStandardError();
    return lauf;
}
