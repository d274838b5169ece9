#pragma once

#include "platform/IDialoge.h"
#include "platform/IEreignisse.h"
#include "platform/IGeheimnisse.h"
#include "platform/IHauptfenster.h"
#include "platform/IHttp.h"
#include "platform/IKlang.h"
#include "platform/IScriptDialog.h"
#include "platform/IShell.h"
#include "platform/IUhr.h"
#include "platform/IZahlenwahlDialog.h"
#include "platform/IZiehungsEingabe.h"
#include "platform/TPorts.h"

#include <QDateTime>
#include <QHash>
#include <QQueue>
#include <QStringList>

#include <functional>
#include <vector>

// Dialogs that answer from queues and record what they were shown.
class TFakeDialoge : public IDialoge
{
public:
    QStringList fehlerTexte;
    QStringList meldungen;                   // text of every information box
    QStringList fragen;                      // text of every Yes/No question
    QQueue<bool> antworten;                  // answers to questions; empty queue answers Yes
    QStringList eingabeTitel;                // title of every input box
    QQueue<std::optional<QString>> eingaben; // empty queue: the preset is confirmed
    QQueue<std::optional<QString>> dateien;  // file dialog answers; empty queue: cancelled
    QList<TDateiDialog> dateiDialoge;

    void fehler(const QString& text) override { fehlerTexte.append(text); }
    void meldung(const QString& text, const QString&) override { meldungen.append(text); }
    bool frage(const QString& text, const QString&) override
    {
        fragen.append(text);
        return antworten.isEmpty() ? true : antworten.dequeue();
    }
    std::optional<QString> eingabe(const QString& titel, const QString&, const QString& vorgabe) override
    {
        eingabeTitel.append(titel);
        return eingaben.isEmpty() ? std::optional<QString>(vorgabe) : eingaben.dequeue();
    }
    std::optional<QString> dateiSpeichern(const TDateiDialog& d) override { return datei(d); }
    std::optional<QString> dateiOeffnen(const TDateiDialog& d) override { return datei(d); }

private:
    std::optional<QString> datei(const TDateiDialog& d)
    {
        dateiDialoge.append(d);
        return dateien.isEmpty() ? std::nullopt : dateien.dequeue();
    }
};

class TFakeShell : public IShell
{
public:
    QStringList geoeffnet;
    QList<std::pair<QString, QStringList>> gestartet;
    bool oeffnenGelingt = true; // false: no program takes the document
    bool oeffnen(const QString& was) override
    {
        geoeffnet.append(was);
        return oeffnenGelingt;
    }
    bool starten(const QString& programm, const QStringList& argumente) override
    {
        gestartet.append({programm, argumente});
        return true;
    }
};

class TFakeKlang : public IKlang
{
public:
    QStringList gespielt;
    void spielen(const QString& datei) override { gespielt.append(datei); }
};

// Counts event passes; a hook may act at a chosen pass (press "stop" at attempt N).
class TFakeEreignisse : public IEreignisse
{
public:
    int durchlaeufe = 0;
    int zeichnungen = 0;
    std::function<void(int)> beiDurchlauf;
    void verarbeiten() override
    {
        ++durchlaeufe;
        if (beiDurchlauf)
            beiDurchlauf(durchlaeufe);
    }
    void neuZeichnen() override { ++zeichnungen; }
    void sanduhr(bool) override {}

    // Delayed calls wait here until the test lets the time pass.
    struct TWartend
    {
        int nummer;
        int ms;
        std::function<void()> tun;
    };
    std::vector<TWartend> wartend;
    int spaeter(int ms, std::function<void()> tun) override
    {
        wartend.push_back({++m_naechste, ms, std::move(tun)});
        return m_naechste;
    }
    void absagen(int nummer) override
    {
        std::erase_if(wartend, [nummer](const TWartend& w) { return w.nummer == nummer; });
    }
    // Makes every call that is waiting, in the order asked; returns how many ran.
    int ablaufen()
    {
        std::vector<TWartend> jetzt;
        jetzt.swap(wartend);
        for (TWartend& w : jetzt)
            w.tun();
        return int(jetzt.size());
    }

private:
    int m_naechste = 0;
};

class TFakeUhr : public IUhr
{
public:
    QDateTime zeit{QDate(2016, 4, 12), QTime(12, 0)};
    quint64 zaehlerWert = 12345;
    QDateTime jetzt() const override { return zeit; }
    quint64 zaehler() const override { return zaehlerWert; }
};

// Answers nothing; tests that speak HTTP run a real local server instead.
class TFakeHttp : public IHttp
{
public:
    QStringList adressen;
    QList<THttpAnfrage> anfragen;
    THttpAntwort holen(const THttpAnfrage& anfrage) override
    {
        adressen.append(anfrage.adresse);
        anfragen.append(anfrage);
        THttpAntwort a;
        a.statusZeile = QStringLiteral("no network in this test");
        a.fehlerText = a.statusZeile;
        return a;
    }
};

class TFakeZahlenwahl : public IZahlenwahlDialog
{
public:
    std::function<TDialogErgebnis()> beimZeigen = [] { return TDialogErgebnis::Ok; };
    int gezeigt = 0;
    TDialogErgebnis zeigen() override
    {
        ++gezeigt;
        return beimZeigen();
    }
};

class TFakeZiehungsEingabe : public IZiehungsEingabe
{
public:
    std::function<std::optional<TZiehung>(const TZiehung&, int)> beimZeigen = [](const TZiehung&, int) {
        return std::optional<TZiehung>();
    };
    int gezeigt = 0;
    std::optional<TZiehung> zeigen(const TZiehung& vorgabe, int sternMax) override
    {
        ++gezeigt;
        return beimZeigen(vorgabe, sternMax);
    }
};

class TFakeHauptfenster : public IHauptfenster
{
public:
    int h = 600;
    int b = 900;
    bool istNormal = true;
    QSize schirm{1920, 1040};
    int hoehe() const override { return h; }
    int breite() const override { return b; }
    bool normal() const override { return istNormal; }
    void setGroesse(int hoehe, int breite) override
    {
        h = hoehe;
        b = breite;
    }
    QSize bildschirm() const override { return schirm; }
};

// A keyring in memory; switched off it keeps nothing, as without a desktop keyring.
class TFakeGeheimnisse : public IGeheimnisse
{
public:
    bool verfuegbar = true;
    QHash<QString, QString> werte;
    std::optional<QString> lesen(const QString& name) override
    {
        if (!verfuegbar || !werte.contains(name))
            return std::nullopt;
        return werte.value(name);
    }
    bool schreiben(const QString& name, const QString& wert) override
    {
        if (verfuegbar)
            werte.insert(name, wert);
        return verfuegbar;
    }
};

// The script dialog: a hook plays the user (edits the values, answers OK or Cancel);
// without one it confirms what it was shown.
class TFakeScriptDialog : public IScriptDialog
{
public:
    std::function<bool(TScriptWahl&)> beimZeigen;
    int gezeigt = 0;
    bool zeigen(TScriptWahl& wahl) override
    {
        ++gezeigt;
        return beimZeigen ? beimZeigen(wahl) : true;
    }
};

// One fake of every port.
struct TTestPorts
{
    TFakeDialoge dialoge;
    TFakeShell shell;
    TFakeKlang klang;
    TFakeEreignisse ereignisse;
    TFakeUhr uhr;
    TFakeHttp http;
    TFakeZahlenwahl zahlenwahl;
    TFakeZiehungsEingabe ziehungsEingabe;
    TFakeHauptfenster hauptfenster;
    TFakeGeheimnisse geheimnisse;
    TFakeScriptDialog scriptDialog;

    TPorts ports()
    {
        return {&dialoge,    &shell,           &klang,        &ereignisse,  &uhr,         &http,
                &zahlenwahl, &ziehungsEingabe, &hauptfenster, &geheimnisse, &scriptDialog};
    }
};
