#include "platform/PrintedFile.h"

#include "platform/FileErrorText.h"
#include "platform/FileSaver.h"

#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>

#include <cerrno>
#include <limits>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

PrintedFile::PrintedFile(QPrinter *printer)
    : m_printer(printer)
{
    // A preview draws its pages on an engine of its own, never into the file.
    const QPaintEngine *engine = printer ? printer->paintEngine() : nullptr;
    if (!engine || engine->type() == QPaintEngine::Picture || printer->outputFormat() != QPrinter::PdfFormat
        || printer->outputFileName().isEmpty())
        return;
    m_path = printer->outputFileName();
    m_memory = ::memfd_create("brelvanta-print", MFD_CLOEXEC);
    if (m_memory < 0) {
        m_refusal = tr("the document could not be made in memory: %1").arg(FileErrorText::forErrno(errno))
                    + QLatin1Char(' ') + FileSaver::outcome(QFileInfo::exists(m_path));
        return;
    }
    // The printer opens its file by name: this one is the memory's.
    printer->setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(m_memory));
}

PrintedFile::~PrintedFile()
{
    if (m_memory < 0)
        return;
    m_printer->setOutputFileName(m_path);
    ::close(m_memory);
}

bool PrintedFile::takeDocument(QByteArray *document, QString *reason)
{
    const bool existed = QFileInfo::exists(m_path);
    const auto fail = [&](const QString &why) {
        *reason = why + QLatin1Char(' ') + FileSaver::outcome(existed);
        return false;
    };
    struct stat status {};
    if (m_memory < 0 || ::fstat(m_memory, &status) != 0)
        return fail(tr("the document could not be drawn."));
    // What one byte array can hold.
    if (status.st_size > std::numeric_limits<int>::max() - 64)
        return fail(FileErrorText::forErrno(ENOMEM));
    QByteArray bytes;
    try {
        bytes.resize(int(status.st_size));
    } catch (const std::bad_alloc &) {
        return fail(FileErrorText::forErrno(ENOMEM));
    }
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t got = ::pread(m_memory, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return fail(FileErrorText::forErrno(got < 0 ? errno : EIO));
        done += got;
    }
    // Qt's PDF output keeps a failed write to itself: a document is whole
    // when it ends with its end marker.
    if (!bytes.trimmed().endsWith("%%EOF"))
        return fail(tr("the document could not be drawn whole."));
    *document = std::move(bytes);
    return true;
}
