/*
 * Forwards picture and video work to a shared library that is loaded at run time, through the
 * table of functions its entry point returns. The load is tried once per process, by whichever
 * call needs it first; preload lets the caller choose that moment. If it fails, the picture
 * functions return an empty Mat or false, and the factories hand out objects whose open fails, so
 * callers need no separate check for the library.
 */
#include "platform/OpenCvIo.h"

#include "platform/PlatformLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace {

const char *const moduleName = "libbrelvanta_opencvio.so";

class NoVideoInput : public OpenCvIo::VideoInput
{
public:
    bool open(int, int) override { return false; }
    bool open(const std::string &) override { return false; }
    bool isOpened() const override { return false; }
    bool set(int, double) override { return false; }
    double get(int) const override { return 0.0; }
    bool read(cv::Mat &frame) override
    {
        // Drops the picture from an earlier read, so a caller that overlooks the false does not go
        // on with an old frame.
        frame.release();
        return false;
    }
    void release() override {}
};

class NoVideoOutput : public OpenCvIo::VideoOutput
{
public:
    bool open(const std::string &, int, double, cv::Size, bool) override { return false; }
    bool isOpened() const override { return false; }
    void write(const cv::Mat &) override {}
    void release() override {}
};

class NoVideoEncoder : public OpenCvIo::VideoEncoder
{
public:
    // The error pointer is written without a check, here and in write, so it must point to a
    // string.
    bool open(const std::string &, int, int, int, std::string *error) override
    {
        *error = "the video libraries cannot be loaded";
        return false;
    }
    bool write(const unsigned char *, int, Pixels, std::int64_t, std::string *error) override
    {
        *error = "the video libraries cannot be loaded";
        return false;
    }
    // No frame is ever accepted, so nothing is left to write out: flush and finish succeed and
    // leave the error string alone.
    bool flush(std::string *) override { return true; }
    bool finish(std::string *) override { return true; }
};

// Beside the program, else in the build folder (tests and benchmarks run
// from folders of their own).
const OpenCvIo::Functions *load()
{
    // /proc/self/exe links to the running program, which gives its folder without needing a
    // QCoreApplication.
    const QStringList folders{QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath(),
                              QStringLiteral(BRELVANTA_MODULE_DIR)};
    QStringList failures;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(QLatin1String(moduleName));
        // A missing file is not noted as a failure, so the warning below can tell "not found" from
        // a library that is there but would not load.
        if (!QFileInfo::exists(path))
            continue;
        // RTLD_NOW resolves the library's undefined symbols at once, so one that is missing fails
        // here with a reason rather than at a later call. RTLD_LOCAL keeps its symbols from being
        // used to resolve those of libraries loaded afterwards.
        void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            failures << QString::fromLocal8Bit(dlerror());
            continue;
        }
        // Never unloaded: the objects it made may outlive any owner here.
        const auto entry = reinterpret_cast<BrelvantaOpenCvIoEntry>(dlsym(handle, "brelvantaOpenCvIo"));
        if (entry)
            return entry();
        failures << path + QStringLiteral(": no entry point");
    }
    qCWarning(lcPlatform) << "OpenCvIo: pictures and videos cannot be read or written:" << moduleName
               << (failures.isEmpty() ? QStringLiteral("not found in %1").arg(folders.join(QStringLiteral(", ")))
                                      : failures.join(QStringLiteral("; ")));
    return nullptr;
}

const OpenCvIo::Functions *module()
{
    // Initialised once, even when several threads arrive together. A null result is kept too, so a
    // failed load is neither repeated nor logged again.
    static const OpenCvIo::Functions *const loaded = load();
    return loaded;
}

} // namespace

bool OpenCvIo::preload()
{
    return module() != nullptr;
}

cv::Mat OpenCvIo::imread(const std::string &path, int flags)
{
    const Functions *m = module();
    return m ? m->imread(path, flags) : cv::Mat();
}

cv::Mat OpenCvIo::imdecode(const cv::Mat &data, int flags)
{
    const Functions *m = module();
    return m ? m->imdecode(data, flags) : cv::Mat();
}

bool OpenCvIo::imencode(const std::string &extension, const cv::Mat &picture, std::vector<uchar> &data)
{
    const Functions *m = module();
    // Without the library the call stops at the null check and data keeps what it held.
    return m && m->imencode(extension, picture, data);
}

std::unique_ptr<OpenCvIo::VideoInput> OpenCvIo::newVideoInput()
{
    const Functions *m = module();
    return std::unique_ptr<VideoInput>(m ? m->newVideoInput() : new NoVideoInput);
}

std::unique_ptr<OpenCvIo::VideoOutput> OpenCvIo::newVideoOutput()
{
    const Functions *m = module();
    return std::unique_ptr<VideoOutput>(m ? m->newVideoOutput() : new NoVideoOutput);
}

std::unique_ptr<OpenCvIo::VideoEncoder> OpenCvIo::newVideoEncoder()
{
    const Functions *m = module();
    return std::unique_ptr<VideoEncoder>(m ? m->newVideoEncoder() : new NoVideoEncoder);
}
