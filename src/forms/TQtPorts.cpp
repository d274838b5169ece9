#include "forms/TQtPorts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QSoundEffect>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// "Tippdatei|*.zlt" → "Tippdatei (*.zlt)"
QString qtFilter(const QString& filter)
{
    const QStringList teile = filter.split(u'|');
    QStringList qt;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2)
        qt.append(teile.at(i) + u" ("_s + QString(teile.at(i + 1)).replace(u';', u' ') + u')');
    return qt.join(u";;"_s);
}

std::optional<QString> dateiDialog(QWidget* eltern, const TDateiDialog& d, QFileDialog::AcceptMode modus)
{
    QFileDialog dialog(eltern, d.titel, d.ordner, qtFilter(d.filter));
    dialog.setAcceptMode(modus);
    dialog.setFileMode(modus == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(d.endung);
    if (!d.name.isEmpty())
        dialog.selectFile(d.name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

void TQtDialoge::fehler(const QString& text)
{
    QMessageBox::critical(m_eltern, QApplication::applicationDisplayName(), text);
}

void TQtDialoge::meldung(const QString& text, const QString& titel)
{
    QMessageBox::information(m_eltern, titel.isEmpty() ? QApplication::applicationDisplayName() : titel, text);
}

bool TQtDialoge::frage(const QString& text, const QString& titel)
{
    return QMessageBox::question(m_eltern, titel, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> TQtDialoge::eingabe(const QString& titel, const QString& prompt, const QString& vorgabe)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_eltern, titel, prompt, QLineEdit::Normal, vorgabe, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> TQtDialoge::dateiSpeichern(const TDateiDialog& dialog)
{
    return dateiDialog(m_eltern, dialog, QFileDialog::AcceptSave);
}

std::optional<QString> TQtDialoge::dateiOeffnen(const TDateiDialog& dialog)
{
    return dateiDialog(m_eltern, dialog, QFileDialog::AcceptOpen);
}

bool TQtShell::oeffnen(const QString& dokumentOderAdresse)
{
    const QUrl adresse = QFileInfo::exists(dokumentOderAdresse) ? QUrl::fromLocalFile(dokumentOderAdresse)
                                                                : QUrl(dokumentOderAdresse, QUrl::StrictMode);
    return adresse.isValid() && QDesktopServices::openUrl(adresse);
}

bool TQtShell::starten(const QString& programm, const QStringList& argumente)
{
    return QProcess::startDetached(programm, argumente);
}

TQtKlang::~TQtKlang()
{
    qDeleteAll(m_effekte);
}

void TQtKlang::spielen(const QString& datei)
{
    if (!QFileInfo(datei).isFile())
        return;
    // One effect per file, reused: several winning rows in one check each start it again.
    for (QSoundEffect* effekt : std::as_const(m_effekte)) {
        if (effekt->source() == QUrl::fromLocalFile(datei)) {
            effekt->play();
            return;
        }
    }
    auto* effekt = new QSoundEffect;
    effekt->setSource(QUrl::fromLocalFile(datei));
    m_effekte.append(effekt);
    effekt->play();
}

void TQtEreignisse::verarbeiten()
{
    if (m_seit.elapsed() < 15)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_seit.restart();
}

void TQtEreignisse::neuZeichnen()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TQtEreignisse::sanduhr(bool an)
{
    if (an) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_sanduhren;
    } else if (m_sanduhren > 0) {
        QApplication::restoreOverrideCursor();
        --m_sanduhren;
    }
}
