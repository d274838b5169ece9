#pragma once

#include "platform/TPorts.h"

#include <QList>

#include <memory>

class TKern;
class TForm1;
class TForm3;
class TForm5;
class TForm6;
class TForm8;
class TAbgabeForm;
class TZKSForm;
class TZufallForm;
class TErzeugungsFolge;
class IEinstellungsSpeicher;
class QWidget;
class QTranslator;

// The running program: creates the windows in the order the program starts them, gives
// the core its ports, and runs the start-up sequence. Closing the main window stores the
// settings.
class TAnwendung
{
public:
    // The store is the settings store to read and write; it must outlive the program.
    // Ports set in `vorgaben` replace the Qt ones (tests answer dialogs from a queue).
    TAnwendung(TKern& kern, IEinstellungsSpeicher& speicher, const TPorts& vorgaben = {});
    ~TAnwendung();

    TForm1& form1() { return *m_form1; }
    TForm3& form3() { return *m_form3; }
    TForm6& form6() { return *m_form6; }
    TAbgabeForm& abgabeForm() { return *m_abgabeForm; }
    TZKSForm& zksForm() { return *m_zksForm; }
    TZufallForm& zufallForm() { return *m_zufallForm; }

    // Every window in the order of creation, as the translation files visit them.
    QList<QWidget*> fenster() const;

private:
    struct TQtPortSatz;

    TKern& m_kern;
    // First of all: it numbers the controls while the windows are created.
    std::unique_ptr<TErzeugungsFolge> m_folge;
    std::unique_ptr<TQtPortSatz> m_ports;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TForm3> m_form3;
    std::unique_ptr<TForm5> m_form5;
    std::unique_ptr<TForm6> m_form6;
    std::unique_ptr<TForm8> m_form8;
    std::unique_ptr<TAbgabeForm> m_abgabeForm;
    std::unique_ptr<TZKSForm> m_zksForm;
    std::unique_ptr<TZufallForm> m_zufallForm;
    // Qt's own texts (Yes/No, the file dialogs) in the language of the program's texts.
    std::unique_ptr<QTranslator> m_qtTexte;
    void qtTexteLaden();
};
