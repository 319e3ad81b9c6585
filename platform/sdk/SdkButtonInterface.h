#pragma once

#include <functional>

// An element that acts when pushed (one-push white balance, reading the
// trigger input). push() throws SdkError when the camera cannot act.
class SdkButtonInterface
{
public:
    explicit SdkButtonInterface(std::function<void()> action);

    void push();

private:
    std::function<void()> m_action;
};
