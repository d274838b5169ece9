#pragma once

#include <QWidget>

class TKern;
class QLineEdit;

// The page "Internet-Optionen": the proxy for every request, the hosts of the services,
// the hidden carried fields and the web links.
class TInternetSeite : public QWidget
{
    Q_OBJECT

public:
    TInternetSeite(TKern& kern, QWidget* eltern);

private:
    QWidget* proxyGruppe();
    // The hosts of the draw, basket and script services.
    QWidget* dienstGruppe();
    QWidget* linkGruppe();
    QWidget* verborgene();
    // The grey text of an empty edit: a message of the catalogue, following the language.
    void platzhalter(QLineEdit* feld, int meldung);
    // An edit that shows and changes one of the option texts.
    QLineEdit* textFeld(QWidget* eltern, const QString& name);

    TKern& m_kern;
};
