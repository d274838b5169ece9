#include "platform/TKeychainGeheimnisse.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace {

// Runs a job to its end. The keyring answers over D-Bus, so the job needs an event loop;
// user input waits meanwhile, as it does during an HTTP request.
void ausfuehren(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    bool fertig = false;
    QEventLoop warten;
    QObject::connect(&job, &QKeychain::Job::finished, &warten, [&fertig, &warten] {
        fertig = true;
        warten.quit();
    });
    job.start();
    // A job may finish inside start() when no keyring is there at all.
    if (!fertig)
        warten.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

std::optional<QString> TKeychainGeheimnisse::lesen(const QString& name)
{
    QKeychain::ReadPasswordJob job(m_dienst);
    job.setKey(name);
    ausfuehren(job);
    if (job.error() != QKeychain::NoError)
        return std::nullopt;
    return job.textData();
}

bool TKeychainGeheimnisse::schreiben(const QString& name, const QString& wert)
{
    QKeychain::WritePasswordJob job(m_dienst);
    job.setKey(name);
    job.setTextData(wert);
    ausfuehren(job);
    return job.error() == QKeychain::NoError;
}
