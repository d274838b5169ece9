#pragma once

#include <QString>

#include <memory>
#include <vector>

// The kinds of components a language gives texts to; components of any other kind are not
// listed at all.
enum class TKomponentenArt {
    Menuepunkt,
    Label,
    Panel,
    SpeedButton,
    Button,
    CheckBox,
    RadioButton,
    TabSheet,
    RadioGroup,
    Edit, // single-line edit
    Form,
};

// One component of a window as the language visits it: who owns it, what it is, and the
// texts a language sets on it.
class IKomponente
{
public:
    virtual ~IKomponente() = default;

    virtual QString fenster() const = 0; // name of the owner window
    virtual QString name() const = 0;
    virtual TKomponentenArt art() const = 0;
    virtual int tag() const = 0;

    virtual QString caption() const = 0;
    virtual QString hint() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual void setHint(const QString& hint) = 0;
    // The character set of the component's font, as a Windows character-set number.
    virtual void setZeichensatz(int zeichensatz) = 0;
};

// The windows of the program and their components, as the windows provide them.
class IKomponenten
{
public:
    virtual ~IKomponenten() = default;

    // Every window in the order of creation, each first itself and then its components in
    // the order of the window's definition.
    virtual std::vector<std::unique_ptr<IKomponente>> komponenten() = 0;
    // Checks or unchecks the item of the language menu named `menuePunkt`.
    virtual void sprachPunktMarkieren(const QString& menuePunkt, bool markiert) = 0;
    virtual void setRechtsNachLinks(bool rechtsNachLinks) = 0;
};
