/*
 * Talks to the framed camera head by building a register packet for each operation, sending it and
 * accepting only a reply whose length, end marks and checksum agree. Setters check their range and
 * turn a control's number into register units before anything goes out; getters turn the register
 * value back. The last reply stays in m_port.reply, where replyByte and replyWord pick it up after
 * the exchange, so a value must be taken before the next exchange overwrites it. Calls nest while
 * holding m_port.line, which therefore has to let one thread lock it repeatedly.
 */
#include "camerahead/FramedCamera.h"

#include <chrono>
#include <cstring>

namespace {

const quint16 CameraBlock = 0x0010;
const quint16 ImageBlock = 0x0080;

// Must stay in ascending order, because getZoom stops searching at the first entry above the
// position it read.
const int zoomTable[FramedCamera::ZoomSteps] = {
    22, 92, 153, 207, 256, 299, 339, 375, 408, 439, 468, 519, 564, 604, 640, 673, 702, 742,
    800, 848, 890, 927, 960, 990, 1017, 1042, 1065, 1088, 1109, 1129, 1148, 1166, 1184, 1190, 1200
};
const int shutterTable[9] = { 674, 624, 599, 561, 499, 436, 374, 124, 0 };
const int exposureWritten[6] = { 0, 18, 37, 50, 55, 65 };
// Both pairs are indexed by the same preset, 0 to 2. Reading back compares only the first table,
// so its values must stay distinct.
const int whiteBalancePair1[3] = { 498, 201, 340 };
const int whiteBalancePair2[3] = { 80, 275, 185 };

const int ReplyCapacity = 31;
const int ReplyHeader = 9; // start, status, operation, N, block (2), first (2), last

// Low byte first, the order replyWord expects: 498 is 0x01F2 and goes out as F2 01.
QByteArray word(int value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char((value >> 8) & 0xFF);
    return bytes;
}

QByteArray byte(int value)
{
    return QByteArray(1, char(value & 0xFF));
}

} // namespace

FramedCamera::FramedCamera(const QStringList &portPaths, const CameraHeadTiming &timing)
    : CameraHeadDriver(portPaths, BaudRate, timing)
{
}

int FramedCamera::zoomPosition(int step)
{
    return step >= 1 && step <= ZoomSteps ? zoomTable[step - 1] : -1;
}

quint8 FramedCamera::checksum(const quint8 *bytes, int count)
{
    unsigned sum = 0;
    for (int i = 0; i < count; ++i)
        sum += bytes[i];
    return quint8(sum & 0xFF);
}

CameraPacket FramedCamera::frame(bool write, quint16 block, quint16 first, quint8 lastLow, const QByteArray &data)
{
    CameraPacket packet;
    packet.append(0x02);
    packet.append(0x4A);
    packet.append(write ? 0x80 : 0x00);
    // Counts the two block bytes, the two first-register bytes, the last-register byte and the
    // data: 5 for a read, 7 for a write of one word.
    packet.append(quint8(5 + data.size()));
    packet.append(quint8(block & 0xFF));
    packet.append(quint8(block >> 8));
    packet.append(quint8(first & 0xFF));
    packet.append(quint8(first >> 8));
    packet.append(lastLow);
    for (char c : data)
        packet.append(quint8(c));
    // From the address byte to the last data byte.
    packet.append(checksum(packet.bytes + 2, int(packet.length) - 2));
    packet.append(0x03);
    return packet;
}

bool FramedCamera::open(const QString &path)
{
    m_portPath = path;
    if (!openCameraPort(m_port, path, BaudRate, m_timing))
        return false;
    int mode = 0;
    // A white balance read serves as the probe: the port is accepted only when a valid reply holds
    // the first value of one of the three presets. The mode itself is not used.
    if (!getWhiteBalanceMode(mode)) {
        closeCameraPort(m_port);
        return false;
    }
    // Set only after the probe succeeded, so close() sends no host control command to a port where
    // no head was recognised.
    m_opened = true;
    setHostControl(true);
    return true;
}

void FramedCamera::close()
{
    // Has to come before the port is closed, since the command travels over it.
    if (m_opened)
        setHostControl(false);
    closeCameraPort(m_port);
}

bool FramedCamera::sendFrame(const CameraPacket &packet)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    // A late reply to an earlier frame must not pass for the answer to this one.
    m_port.line.purgeInput();
    const QByteArray bytes = packet.wire(1);
    // A short write counts as a failed attempt and the whole frame is sent again. True means only
    // that the bytes were written; the head's answer is the business of readReply.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (m_port.line.write(bytes.constData(), bytes.size()) == bytes.size())
            return true;
    }
    return false;
}

bool FramedCamera::readReply()
{
    std::lock_guard<SerialLine> hold(m_port.line);
    auto readOnce = [this]() {
        // Cleared before each read so that bytes of a longer, earlier reply cannot be taken for
        // part of this one.
        std::memset(m_port.reply, 0, sizeof(m_port.reply));
        const int n = m_port.line.read(reinterpret_cast<char *>(m_port.reply), ReplyCapacity);
        m_port.replyLength = n > 0 ? n : 0;
        return n > 0;
    };
    if (!readOnce())
        return false;
    m_port.replyType = m_port.reply[1];
    // The head reports "busy" with status 0x40 and answers later; a head that
    // stays busy must not hold the line for ever.
    if (m_port.replyType == 0x40) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_timing.answerTimeoutMs);
        do {
            // The deadline is tested before each further read, so it does not cut short a read
            // that has already begun.
            if (std::chrono::steady_clock::now() >= deadline || !readOnce())
                return false;
            m_port.replyType = m_port.reply[1] & 0xF0;
        } while (m_port.replyType == 0x40);
    }
    return replyIsWellFormed();
}

bool FramedCamera::replyIsWellFormed() const
{
    const int length = m_port.replyLength;
    // The length test must stay first: it keeps the index of the end byte from going negative. The
    // shortest reply let through has 11 bytes, the header plus checksum and end byte.
    if (length < ReplyHeader + 2 || m_port.reply[0] != 0x02 || m_port.reply[length - 1] != 0x03)
        return false;
    // N leaves out six bytes: start, status, operation, N itself, checksum and end. With one word
    // of data N is 7 and the reply has 13 bytes.
    if (length != m_port.reply[3] + 6)
        return false;
    return checksum(m_port.reply + 1, length - 3) == m_port.reply[length - 2];
}

bool FramedCamera::writeRegisters(quint16 block, quint16 first, quint8 lastLow, const QByteArray &data)
{
    // Held from the request to its reply, so that no other thread's frame can slip in between and
    // take the answer. When sending fails, no reply is waited for.
    std::lock_guard<SerialLine> hold(m_port.line);
    return sendFrame(frame(true, block, first, lastLow, data)) && readReply();
}

bool FramedCamera::readRegisters(quint16 block, quint16 first, quint8 lastLow, int dataBytes)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    if (!sendFrame(frame(false, block, first, lastLow)) || !readReply())
        return false;
    // N includes five address bytes, so the rest is data. More data than asked for is accepted,
    // and callers use the start of it.
    return m_port.reply[3] - 5 >= dataBytes;
}

bool FramedCamera::setZoom(int step)
{
    if (step < 1 || step > ZoomSteps)
        return false;
    return writeRegisters(CameraBlock, 0x08, 0x09, word(zoomTable[step - 1]));
}

bool FramedCamera::getZoom(int &step)
{
    step = 0;
    if (!readRegisters(CameraBlock, 0x08, 0x09, 2))
        return false;
    const int position = replyWord();
    // An exact match gives the step. A position between two entries is still a good read but
    // leaves step at 0: 300 is past 299 (step 6) and below 339, so the result is true with 0. Only
    // a position above the last entry fails.
    for (int s = 1; s <= ZoomSteps; ++s) {
        if (position == zoomTable[s - 1]) {
            step = s;
            return true;
        }
        if (position < zoomTable[s - 1])
            return true;
    }
    return false;
}

bool FramedCamera::setFocus(int focus)
{
    if (focus < 193 || focus > 567)
        return false;
    return writeRegisters(CameraBlock, 0x0A, 0x0B, word(focus));
}

bool FramedCamera::getFocus(int &focus)
{
    if (!readRegisters(CameraBlock, 0x0A, 0x0B, 2))
        return false;
    focus = replyWord();
    return true;
}

bool FramedCamera::setAutoFocus(bool automatic)
{
    return writeRegisters(CameraBlock, 0x01, 0x01, byte(automatic ? 0x80 : 0x00));
}

bool FramedCamera::getAutoFocus(bool &automatic)
{
    if (!readRegisters(CameraBlock, 0x01, 0x01, 1))
        return false;
    automatic = replyByte(9) == 0xAF;
    return true;
}

bool FramedCamera::setIris(int iris)
{
    if (iris < 12 || iris > 33)
        return false;
    // The register holds thirty units per iris step, so 12 to 33 become 360 to 990. The division
    // in getIris drops any remainder: 375 reads as 12.
    return writeRegisters(CameraBlock, 0x0C, 0x0D, word(30 * iris));
}

bool FramedCamera::getIris(int &iris)
{
    if (!readRegisters(CameraBlock, 0x0C, 0x0D, 2))
        return false;
    iris = replyWord() / 30;
    return true;
}

bool FramedCamera::setGain(int index)
{
    if (index < 1 || index > 9)
        return false;
    QByteArray data;
    // Two bytes form a band whose lower end goes first: index 3 sends 10 and 15. getGain sees them
    // as one word, 15 * 256 + 10 = 3850, and accepts only such exact pairs, leaving index
    // untouched otherwise.
    data.append(char(5 * (index - 1)));
    data.append(char(5 * index));
    return writeRegisters(ImageBlock, 0x30, 0x31, data);
}

bool FramedCamera::getGain(int &index)
{
    if (!readRegisters(ImageBlock, 0x30, 0x31, 2))
        return false;
    const int value = replyWord();
    for (int i = 1; i <= 9; ++i) {
        if (value == ((5 * i) << 8 | 5 * (i - 1))) {
            index = i;
            return true;
        }
    }
    return false;
}

bool FramedCamera::setShutter(int index)
{
    if (index < 1 || index > 9)
        return false;
    return writeRegisters(ImageBlock, 0x10, 0x11, word(shutterTable[index - 1]));
}

bool FramedCamera::getShutter(int &index)
{
    if (!readRegisters(ImageBlock, 0x10, 0x11, 2))
        return false;
    const int value = replyWord();
    for (int i = 1; i <= 9; ++i) {
        if (value == shutterTable[i - 1]) {
            index = i;
            return true;
        }
    }
    return false;
}

bool FramedCamera::setShutterRaw(int value)
{
    if (value < -640 || value > 749)
        return false;
    // The register takes the value less one, as a signed 16-bit number: 7 is sent as 6, and -640
    // as -641, which is 0xFD7F.
    return writeRegisters(ImageBlock, 0x10, 0x11, word(quint16(qint16(value - 1))));
}

bool FramedCamera::setExposure(int index)
{
    if (index < 1 || index > 6)
        return false;
    return writeRegisters(ImageBlock, 0x02, 0x02, byte(exposureWritten[index - 1]));
}

bool FramedCamera::getExposure(int &index)
{
    if (!readRegisters(ImageBlock, 0x02, 0x02, 1))
        return false;
    switch (replyByte(9)) {
    case 0: index = 1; break;
    case 18: index = 2; break;
    case 37: index = 3; break;
    case 50: index = 4; break;
    case 55: // what setExposure(5) writes
    case 57: index = 5; break;
    case 65: index = 6; break;
    // A byte outside the list leaves index as the caller set it and still counts as a good read.
    // Control::reading starts from 0 and so reports 0.
    default: break;
    }
    return true;
}

bool FramedCamera::setAutoExposure(bool automatic)
{
    // Keeps the whole sequence together on the line. Results of the preparing writes are dropped;
    // only the last write, which switches the mode register, decides what is returned.
    std::lock_guard<SerialLine> hold(m_port.line);
    if (automatic) {
        setShutterRaw(7);
        setGain(7);
        setIris(25);
        setExposure(6);
        setAutoControlRegister(true);
        return writeRegisters(ImageBlock, 0x00, 0x00, byte(0xC0));
    }
    setAutoControlRegister(false);
    setGain(5);
    setIris(14);
    setShutterRaw(7);
    return writeRegisters(ImageBlock, 0x00, 0x00, byte(0x00));
}

std::optional<bool> FramedCamera::prepareExposureRead()
{
    bool automatic = false;
    // No value means nothing was written, and Control::getExposure then counts nothing for this
    // step. Otherwise the result of the repeated setting is counted ahead of the read itself.
    if (!getAutoExposure(automatic) || !automatic)
        return std::nullopt;
    return setAutoExposure(true);
}

bool FramedCamera::setAutoExposureMode(int mode)
{
    // Mode 0 selects automatic exposure; any other number selects manual.
    return setAutoExposure(mode == 0);
}

bool FramedCamera::getAutoExposure(bool &automatic)
{
    if (!readRegisters(ImageBlock, 0x00, 0x02, 1))
        return false;
    automatic = replyByte(9) == 0xC0;
    return true;
}

bool FramedCamera::setAutoControlRegister(bool on)
{
    // This is the same register that setAutoFocus writes, so changing the exposure mode also
    // replaces the focus setting.
    return writeRegisters(CameraBlock, 0x01, 0x01, byte(on ? 0xFF : 0x00));
}

bool FramedCamera::onePushWhiteBalance()
{
    return writeRegisters(ImageBlock, 0x60, 0x60, byte(0x80));
}

bool FramedCamera::setWhiteBalanceRegister1(quint16 value)
{
    return writeRegisters(ImageBlock, 0x62, 0x63, word(value));
}

bool FramedCamera::setWhiteBalanceRegister2(quint16 value)
{
    return writeRegisters(ImageBlock, 0x66, 0x67, word(value));
}

bool FramedCamera::setWhiteBalanceMode(int mode)
{
    if (mode < 0 || mode > 2)
        return false;
    std::lock_guard<SerialLine> hold(m_port.line);
    // The head takes the preset whatever it answers to the two writes.
    setWhiteBalanceRegister1(quint16(whiteBalancePair1[mode]));
    setWhiteBalanceRegister2(quint16(whiteBalancePair2[mode]));
    return true;
}

bool FramedCamera::getWhiteBalanceMode(int &mode)
{
    // Preset 0 is the answer on failure too; getWhiteBalance adds one regardless, so its caller
    // then gets 1.
    mode = 0;
    if (!readRegisters(ImageBlock, 0x62, 0x67, 2))
        return false;
    const int value = replyWord();
    for (int m = 0; m < 3; ++m) {
        if (value == whiteBalancePair1[m]) {
            mode = m;
            return true;
        }
    }
    return false;
}

bool FramedCamera::setWhiteBalance(int mode)
{
    return setWhiteBalanceMode(mode - 1);
}

bool FramedCamera::getWhiteBalance(int &mode)
{
    const bool ok = getWhiteBalanceMode(mode);
    ++mode;
    return ok;
}

bool FramedCamera::setHostControl(bool on)
{
    // The register works the other way round: 0 takes host control and 1 gives it back.
    return writeRegisters(CameraBlock, 0x00, 0x00, byte(on ? 0x00 : 0x01));
}
