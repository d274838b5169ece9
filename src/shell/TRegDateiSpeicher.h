#pragma once

#include "shell/TSpeicherImSpeicher.h"

#include <QByteArray>
#include <QString>

// The settings store as one text file in the Windows .reg format, for systems without a
// registry. Every key of the file is kept, known or not, so the web automat's key and a
// key exported from Windows live side by side. A damaged file never stops the program:
// what cannot be read counts as absent and the rest is read.
class TRegDateiSpeicher : public TSpeicherImSpeicher
{
public:
    // Reads the file when it exists.
    explicit TRegDateiSpeicher(QString pfad);

    // ~/.config/Zandvorm/EuroVek.reg
    static QString standardPfad();

    const QString& pfad() const { return m_pfad; }

    // Writes the whole file atomically; throws TFehler and leaves the old file intact.
    // A file with unreadable lines is first copied to sicherungsPfad().
    void speichern() override;

    QString lesefehler() const override;
    int uebergangeneZeilen() const override { return m_uebergangen; }
    QString sicherungsPfad() const;

    // The file's content as it would be written (UTF-8, CRLF line ends).
    QByteArray alsBytes() const;
    // Replaces the content by what a file of these bytes holds (UTF-8 or UTF-16 with a
    // byte-order mark, UTF-8 or Latin-1 without).
    void ausBytes(const QByteArray& bytes);

private:
    QString m_pfad;
    QString m_lesefehler;  // the file exists but could not be read: it must not be overwritten
    int m_uebergangen = 0; // lines that could not be read
    bool m_gesichert = false;
};
