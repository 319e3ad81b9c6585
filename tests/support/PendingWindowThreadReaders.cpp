#include "PendingWindowThreadReaders.h"

#include <QByteArray>

namespace {

const char *const pending[] = {
    // The focus stacking window checks each chosen picture's size and
    // colour on its thread.
    "PictureFile::readMat",
};

void tolerate(const char *decoder, const QString &name)
{
    for (const char *reader : pending) {
        if (qstrcmp(decoder, reader) == 0)
            return;
    }
    DecodeThread::fail(decoder, name);
}

} // namespace

PendingWindowThreadReaders::PendingWindowThreadReaders()
    : m_previous(DecodeThread::setHandler(tolerate))
{
}

PendingWindowThreadReaders::~PendingWindowThreadReaders()
{
    DecodeThread::setHandler(m_previous);
}
