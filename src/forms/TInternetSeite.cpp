#include "forms/TInternetSeite.h"

#include "forms/TBaukasten.h"
#include "forms/TKlickLabel.h"
#include "kern/TKern.h"
#include "output/TWeblinks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A row of a form: its label, named so a language reaches it, leads to the field by its mnemonic.
void formZeile(QFormLayout* layout, const QString& name, const QString& text, QWidget* feld)
{
    QLabel* label = beschriftung(layout->parentWidget(), name, text);
    label->setBuddy(feld);
    layout->addRow(label, feld);
}

} // namespace

TInternetSeite::TInternetSeite(TKern& kern, QWidget* eltern) : QWidget(eltern), m_kern(kern)
{
    setObjectName(u"TabSheet4"_s);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(proxyGruppe());
    layout->addWidget(dienstGruppe());
    layout->addWidget(linkGruppe());
    layout->addWidget(verborgene());
    layout->addStretch(1);
}

void TInternetSeite::platzhalter(QLineEdit* feld, int meldung)
{
    auto zeigen = [this, feld, meldung] { feld->setPlaceholderText(m_kern.Meldung(meldung)); };
    zeigen();
    connect(&m_kern.meldungen(), &TMeldungen::geaendert, feld, zeigen);
}

QLineEdit* TInternetSeite::textFeld(QWidget* eltern, const QString& name)
{
    auto* feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    TOptionen& optionen = m_kern.optionen();
    feld->setText(optionen.text(name));
    connect(feld, &QLineEdit::textEdited, this,
            [&optionen, name](const QString& text) { optionen.setText(name, text); });
    connect(&optionen, &TOptionen::textGeaendert, feld, [feld, &optionen, name](const QString& geaendert) {
        if (geaendert == name && feld->text() != optionen.text(name))
            feld->setText(optionen.text(name));
    });
    return feld;
}

QWidget* TInternetSeite::proxyGruppe()
{
    auto* gruppe = new QGroupBox(u"Proxy-Server"_s, this);
    gruppe->setObjectName(u"GroupBoxProxy"_s);
    QLineEdit* host = textFeld(gruppe, u"ProxyHostEdit"_s);
    platzhalter(host, 112);
    host->setMaximumWidth(host->fontMetrics().horizontalAdvance(u'x') * 48);
    setzeHinweis(host, u"Name oder Adresse des Proxy-Servers; leer, wenn keiner verwendet wird"_s);
    QLineEdit* port = textFeld(gruppe, u"ProxyPortEdit"_s);
    port->setMaximumWidth(port->fontMetrics().horizontalAdvance(u"000000"_s) + 16);
    setzeHinweis(port, u"Port des Proxy-Servers"_s);

    auto* layout = new QFormLayout(gruppe);
    formZeile(layout, u"LabelProxyHost"_s, u"&Proxy:"_s, host);
    formZeile(layout, u"LabelProxyPort"_s, u"P&ort:"_s, port);
    return gruppe;
}

QWidget* TInternetSeite::dienstGruppe()
{
    auto* gruppe = new QGroupBox(u"Dienste"_s, this);
    gruppe->setObjectName(u"GroupBoxDienste"_s);
    auto* layout = new QFormLayout(gruppe);
    const struct
    {
        QString name;
        QString label;
        QString text;
        QString hinweis;
    } felder[] = {
        {u"HostEdit"_s, u"LabelHost"_s, u"&Server:"_s,
         u"Server der Ziehungsdaten (https), mit Port z. B. server.example:8443"_s},
        {u"HostEdit2"_s, u"LabelHost2"_s, u"&Ersatzserver:"_s,
         u"Ersatzserver der Ziehungsdaten (http), wenn der Server nicht antwortet"_s},
        {u"WarenkorbHostEdit"_s, u"LabelWarenkorbHost"_s, u"&Warenkorb-Server:"_s,
         u"Server, der die Adresse des Warenkorbs liefert (Name oder Name:Port); leer: es wird nichts gesendet"_s},
        {u"ScriptHostEdit"_s, u"LabelScriptHost"_s, u"S&cript-Server:"_s,
         u"Server, der neuere Click-Scripts liefert (Name oder Name:Port); leer: es wird nichts gesendet"_s},
    };
    for (const auto& f : felder) {
        QLineEdit* host = textFeld(gruppe, f.name);
        platzhalter(host, 113);
        host->setMaximumWidth(host->fontMetrics().horizontalAdvance(u'x') * 48);
        setzeHinweis(host, f.hinweis);
        formZeile(layout, f.label, f.text, host);
    }
    return gruppe;
}

QWidget* TInternetSeite::linkGruppe()
{
    auto* gruppe = new QGroupBox(u"Links"_s, this);
    gruppe->setObjectName(u"GroupBoxLinks"_s);
    auto* layout = new QGridLayout(gruppe);
    layout->setColumnStretch(1, 1);
    int zeile = 0;
    for (const TWeblink& link : TWeblinks::links()) {
        const QString& adresse = link.adresse;
        auto* label = new TKlickLabel(adresse, gruppe);
        label->setObjectName(link.name);
        label->setCursor(Qt::PointingHandCursor);
        QFont unterstrichen;
        unterstrichen.setUnderline(true);
        label->setFont(unterstrichen);
        QPalette farbe;
        farbe.setColor(QPalette::WindowText, label->palette().color(QPalette::Link));
        label->setPalette(farbe);
        setzeHinweis(label, adresse);
        layout->addWidget(beschriftung(gruppe, label->objectName() + u"Text"_s, link.beschreibung), zeile, 0);
        layout->addWidget(label, zeile, 1);
        ++zeile;
    }
    return gruppe;
}

QWidget* TInternetSeite::verborgene()
{
    // Kept with the settings; no operation shows them.
    auto* halter = new QWidget(this);
    auto* layout = new QHBoxLayout(halter);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* methode = new QComboBox(halter);
    methode->setObjectName(u"cmbMethod"_s);
    methode->addItems({u"SSLv2"_s, u"SSLv23"_s, u"SSLv3"_s, u"TLSv1"_s});
    TOptionen& optionen = m_kern.optionen();
    methode->setCurrentText(optionen.text(u"cmbMethod"_s));
    connect(methode, &QComboBox::currentTextChanged, this,
            [&optionen](const QString& text) { optionen.setText(u"cmbMethod"_s, text); });
    connect(&optionen, &TOptionen::textGeaendert, methode, [methode, &optionen](const QString& name) {
        if (name == u"cmbMethod")
            methode->setCurrentText(optionen.text(name));
    });

    auto* browser = new QCheckBox(u"Linkseite aktivieren"_s, halter);
    browser->setObjectName(u"CheckBox21"_s);
    browser->setChecked(optionen.CheckBox(21));
    connect(browser, &QCheckBox::toggled, this, [&optionen](bool an) { optionen.setCheckBox(21, an); });
    connect(&optionen, &TOptionen::checkBoxGeaendert, browser, [browser, &optionen](int n) {
        if (n == 21)
            browser->setChecked(optionen.CheckBox(21));
    });

    for (QWidget* w : {static_cast<QWidget*>(methode), static_cast<QWidget*>(textFeld(halter, u"Edit81"_s)),
                       static_cast<QWidget*>(textFeld(halter, u"Edit82"_s)), static_cast<QWidget*>(browser),
                       static_cast<QWidget*>(textFeld(halter, u"URLEdit"_s))}) {
        layout->addWidget(w);
        w->hide();
    }
    return halter;
}
