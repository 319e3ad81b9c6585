#pragma once

#include <QFile>

#include <functional>
#include <istream>
#include <streambuf>
#include <vector>

// A DXF file as dxflib reads it: read in blocks, with every over-long line
// cut (dxflib stops making progress on a line longer than its buffer), and a
// progress callback that can end the reading early.
class DxfLineStream : public std::streambuf
{
public:
    // Returns false to stop the reading; gets the bytes read and the file size.
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    static constexpr int lineLimit = 1000;
    // The part of a value the observer sees.
    static constexpr int observedLength = 64;

    // Gets every group as the file has it: the code as dxflib reads it and
    // the value trimmed, at most observedLength characters of it. Runs ahead
    // of dxflib, a block of the file at a time.
    using GroupObserver = std::function<void(int code, const char *value, int length)>;

    explicit DxfLineStream(const QString &path, Progress progress = {}, GroupObserver observer = {});

    bool isOpen() const { return m_file.isOpen(); }
    bool cancelled() const { return m_cancelled; }
    int cutLines() const { return m_cutLines; }

protected:
    int_type underflow() override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
    bool refill();
    void endLine();

    QFile m_file;
    Progress m_progress;
    std::vector<char> m_raw;
    std::vector<char> m_out;
    qint64 m_lineLength = 0;
    bool m_cancelled = false;
    int m_cutLines = 0;
    GroupObserver m_observer;
    bool m_codeLine = true;
    bool m_firstLine = true;
    int m_code = -1;
    char m_line[observedLength];
    int m_lineUsed = 0;
};
