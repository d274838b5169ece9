#include "shell/IEinstellungsSpeicher.h"

#ifdef Q_OS_WIN
#include "shell/TRegistrySpeicher_win.h"
#else
#include "shell/TRegDateiSpeicher.h"
#endif

std::unique_ptr<IEinstellungsSpeicher> IEinstellungsSpeicher::fuerDiesesSystem()
{
#ifdef Q_OS_WIN
    return std::make_unique<TRegistrySpeicher>();
#else
    return std::make_unique<TRegDateiSpeicher>(TRegDateiSpeicher::standardPfad());
#endif
}
