#include "shell/TRegDateiSpeicher.h"

#include <cstdint>
#include <cstdlib>

// The settings file reader on arbitrary bytes: it never fails, and what it makes of any
// file is stable when written and read again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    TRegDateiSpeicher einmal{QString()};
    einmal.ausBytes(QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    const QByteArray text = einmal.alsBytes();
    TRegDateiSpeicher zweimal{QString()};
    zweimal.ausBytes(text);
    if (zweimal.alsBytes() != text)
        std::abort();
    return 0;
}
