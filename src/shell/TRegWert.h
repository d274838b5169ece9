#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// One value of the settings store as the registry holds it: the registry's type number
// and the raw bytes, so every kind survives a round trip through any backend.
struct TRegWert
{
    // The registry's type numbers; others are kept as they come.
    static constexpr quint32 Keiner = 0;     // REG_NONE
    static constexpr quint32 Text = 1;       // REG_SZ: UTF-16LE with a closing NUL
    static constexpr quint32 TextExpand = 2; // REG_EXPAND_SZ
    static constexpr quint32 Binaer = 3;     // REG_BINARY
    static constexpr quint32 Zahl = 4;       // REG_DWORD, little endian
    static constexpr quint32 TextListe = 7;  // REG_MULTI_SZ

    quint32 art = Binaer;
    QByteArray daten;

    static TRegWert zahl(qint32 wert);
    static TRegWert text(const QString& text);
    static TRegWert binaer(const QByteArray& daten) { return {Binaer, daten}; }

    // REG_SZ / REG_EXPAND_SZ data up to the first NUL.
    QString alsText() const;
    // REG_DWORD data; only meaningful when art == Zahl and the data has four bytes.
    qint32 alsZahl() const;

    friend bool operator==(const TRegWert&, const TRegWert&) = default;
};
