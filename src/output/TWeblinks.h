#pragma once

#include <QList>
#include <QString>

class TMeldungen;
struct TPorts;

// A web link label of the internet page: its name, the text beside it and the address
// that is its caption.
struct TWeblink
{
    QString name;
    QString beschreibung;
    QString adresse;
};

// The web links of the main window: the link labels of the internet page and the two
// banners of the tip page open fixed addresses of ours in the browser.
class TWeblinks
{
public:
    TWeblinks(const TMeldungen& meldungen, const TPorts& ports) : m_meldungen(meldungen), m_ports(ports) {}

    // Label52, Label54, Label56, Label98 ... Label103 with their captions.
    static const QList<TWeblink>& links();
    // The banners' address: the product page.
    static const QString Produktseite;

    // A link label was clicked: opens its caption, when that is an http or https address.
    void Label52Click(const QString& beschriftung);
    // A banner (Label43, Label44 or their panels) was clicked.
    void Label43Click();

private:
    const TMeldungen& m_meldungen;
    const TPorts& m_ports;
};
