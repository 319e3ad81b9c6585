#pragma once

#include <QString>

// No picture of a user's is decoded on the window's thread: a decode there
// leaves the window unanswered for as long as it takes, seconds for a slow
// file. Every decoder of a user's file holds one of these while it decodes;
// the outermost one on a thread of the program's GUI application goes to
// the handler, which by default fails an assertion naming the decoder and
// the file (in a build with assertions, as the tests run).
class DecodeThread
{
public:
    DecodeThread(const char *decoder, const QString &name);
    ~DecodeThread();
    DecodeThread(const DecodeThread &) = delete;
    DecodeThread &operator=(const DecodeThread &) = delete;

    // Told instead, when set: a test that plants such a decode on purpose,
    // or tolerates a known one for a while. Returns the handler replaced.
    using Handler = void (*)(const char *decoder, const QString &name);
    static Handler setHandler(Handler handler);
    // What a decode on the window's thread meets without a handler.
    static void fail(const char *decoder, const QString &name);
};
