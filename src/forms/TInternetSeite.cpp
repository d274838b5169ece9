#include "forms/TInternetSeite.h"

#include "forms/TBaukasten.h"
#include "forms/TKlickLabel.h"
#include "shell/TKern.h"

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

struct TLink
{
    const char16_t* name;
    const char16_t* beschreibung;
    const char16_t* adresse;
};

// Placeholder addresses of our own domain; the click opens the caption.
const TLink Links[] = {
    {u"Label52", u"Neue Version von EuroVek", u"https://www.zandvorm.example/EuroVek/update.asp"},
    {u"Label54", u"Aktuelle Ziehungen und Quoten", u"https://www.zandvorm.example/quoten.asp"},
    {u"Label56", u"Alle Programme von Zandvorm", u"https://www.zandvorm.example/programme.asp"},
    {u"Label98", u"Zahlenvek", u"https://www.zandvorm.example/Zahlenvek.asp"},
    {u"Label99", u"Tippvek", u"https://www.zandvorm.example/Tippvek.asp"},
    {u"Label100", u"Glücksvek", u"https://www.zandvorm.example/Gluecksvek.asp"},
    {u"Label101", u"Quotenvek", u"https://www.zandvorm.example/Quotenvek.asp"},
    {u"Label102", u"Vex-Automat", u"https://www.zandvorm.example/Vexautomat.asp"},
    {u"Label103", u"Zandvorm Support", u"https://www.zandvorm.example/support.asp"},
};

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
    auto* gruppe = new QGroupBox(u"Ziehungsdienst"_s, this);
    gruppe->setObjectName(u"GroupBoxZiehungsdienst"_s);
    const int breite = fontMetrics().horizontalAdvance(u'x') * 48;
    QLineEdit* primaer = textFeld(gruppe, u"HostEdit"_s);
    platzhalter(primaer, 113);
    primaer->setMaximumWidth(breite);
    setzeHinweis(primaer, u"Server der Ziehungsdaten (https), mit Port z. B. server.example:8443"_s);
    QLineEdit* ersatz = textFeld(gruppe, u"HostEdit2"_s);
    platzhalter(ersatz, 113);
    ersatz->setMaximumWidth(breite);
    setzeHinweis(ersatz, u"Ersatzserver der Ziehungsdaten (http), wenn der Server nicht antwortet"_s);

    auto* layout = new QFormLayout(gruppe);
    formZeile(layout, u"LabelHost"_s, u"&Server:"_s, primaer);
    formZeile(layout, u"LabelHost2"_s, u"&Ersatzserver:"_s, ersatz);
    return gruppe;
}

QWidget* TInternetSeite::linkGruppe()
{
    auto* gruppe = new QGroupBox(u"Links"_s, this);
    gruppe->setObjectName(u"GroupBoxLinks"_s);
    auto* layout = new QGridLayout(gruppe);
    layout->setColumnStretch(1, 1);
    int zeile = 0;
    for (const TLink& link : Links) {
        const QString adresse = QString::fromUtf16(link.adresse);
        auto* label = new TKlickLabel(adresse, gruppe);
        label->setObjectName(QString::fromUtf16(link.name));
        label->setCursor(Qt::PointingHandCursor);
        QFont unterstrichen;
        unterstrichen.setUnderline(true);
        label->setFont(unterstrichen);
        QPalette farbe;
        farbe.setColor(QPalette::WindowText, label->palette().color(QPalette::Link));
        label->setPalette(farbe);
        setzeHinweis(label, adresse);
        layout->addWidget(beschriftung(gruppe, label->objectName() + u"Text"_s, QString::fromUtf16(link.beschreibung)),
                          zeile, 0);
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
