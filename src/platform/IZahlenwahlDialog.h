#pragma once

// How a modal dialog was closed.
enum class TDialogErgebnis { Ok, Abbruch, Rechnen, Sonst };

// The number selection dialog; its boxes and weights live in the core's TZahlenwahl.
class IZahlenwahlDialog
{
public:
    virtual ~IZahlenwahlDialog() = default;
    virtual TDialogErgebnis zeigen() = 0;
};
