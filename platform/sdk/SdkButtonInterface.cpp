/*
 * Runs the stored action on push(); an empty one does nothing.
 */
#include "platform/sdk/SdkButtonInterface.h"

SdkButtonInterface::SdkButtonInterface(std::function<void()> action)
    : m_action(std::move(action))
{
}

void SdkButtonInterface::push()
{
    if (m_action)
        m_action();
}
