#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse);

// Replays the kept inputs of a fuzz target (seeds and every input that once crashed it)
// in the normal and sanitizer builds, where libFuzzer is not available.
int main(int argc, char** argv)
{
    int gelesen = 0;
    for (int i = 1; i < argc; ++i) {
        const QString pfad = QString::fromLocal8Bit(argv[i]);
        QStringList dateien;
        if (QFileInfo(pfad).isDir()) {
            for (const QFileInfo& info : QDir(pfad).entryInfoList(QDir::Files, QDir::Name))
                dateien.append(info.filePath());
        } else {
            dateien.append(pfad);
        }
        for (const QString& datei : dateien) {
            QFile f(datei);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(datei));
                return 1;
            }
            const QByteArray inhalt = f.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(inhalt.constData()), size_t(inhalt.size()));
            ++gelesen;
        }
    }
    std::printf("%d inputs replayed\n", gelesen);
    return gelesen > 0 ? 0 : 1;
}
