/*
 * Gives the fixed keys by which the camera's property tree is searched: first an item in the list,
 * then an element in that item, then an interface of that element. An element identifier is to be
 * looked up within one item, since valueElement and autoElement recur under several of them. The
 * constants are inline, so all including sources share one object for each.
 */
#pragma once

#include <QString>
#include <QUuid>

// Identifiers of the capillaroscope camera's properties, their elements and
// the interfaces through which elements are read and written.
namespace SdkPropertyIds {

// Properties (items of the property list).
inline const QUuid exposure{QStringLiteral("{90D5702E-E43B-4366-AAEB-7A7A10B448B4}")};
// The identifiers from here to gamma differ just in their first group, so one changed digit can
// select another property.
inline const QUuid whiteBalance{QStringLiteral("{284C0E0D-010B-45BF-8291-09D90A459B28}")};
inline const QUuid gain{QStringLiteral("{284C0E0F-010B-45BF-8291-09D90A459B28}")};
inline const QUuid brightness{QStringLiteral("{284C0E06-010B-45BF-8291-09D90A459B28}")};
inline const QUuid contrast{QStringLiteral("{284C0E07-010B-45BF-8291-09D90A459B28}")};
inline const QUuid hue{QStringLiteral("{284C0E08-010B-45BF-8291-09D90A459B28}")};
inline const QUuid saturation{QStringLiteral("{284C0E09-010B-45BF-8291-09D90A459B28}")};
inline const QUuid sharpness{QStringLiteral("{284C0E0A-010B-45BF-8291-09D90A459B28}")};
inline const QUuid gamma{QStringLiteral("{284C0E0B-010B-45BF-8291-09D90A459B28}")};
inline const QUuid denoise{QStringLiteral("{C3C9944A-E6F6-4E25-A0BE-53C066AB65D8}")};
inline const QUuid gpio{QStringLiteral("{86D89D69-9880-4618-9BF6-DED5E8383449}")};

// Elements.
inline const QUuid valueElement{QStringLiteral("{B57D3000-0AC6-4819-A609-272A33140ACA}")};
inline const QUuid autoElement{QStringLiteral("{B57D3001-0AC6-4819-A609-272A33140ACA}")};
inline const QUuid onePushElement{QStringLiteral("{B57D3002-0AC6-4819-A609-272A33140ACA}")};
// Red and blue differ in one digit of the first group; swapping them would swap the channels.
inline const QUuid whiteBalanceRed{QStringLiteral("{6519038B-1AD8-4E91-9021-66D64090CC85}")};
inline const QUuid whiteBalanceBlue{QStringLiteral("{6519038A-1AD8-4E91-9021-66D64090CC85}")};
inline const QUuid gpioInput{QStringLiteral("{7D006621-761D-4B88-9C5F-8B906857A500}")};
// In the simulated camera, pressing this element's button refreshes the value held by gpioInput,
// so a reader presses first.
inline const QUuid gpioRead{QStringLiteral("{7D006621-761D-4B88-9C5F-8B906857A503}")};

// Interfaces of an element.
inline const QUuid rangeInterface{QStringLiteral("{99B44940-BFE1-4083-ADA1-BE703F4B8E03}")};
inline const QUuid switchInterface{QStringLiteral("{99B44940-BFE1-4083-ADA1-BE703F4B8E04}")};
inline const QUuid buttonInterface{QStringLiteral("{99B44940-BFE1-4083-ADA1-BE703F4B8E05}")};
inline const QUuid absoluteValueInterface{QStringLiteral("{99B44940-BFE1-4083-ADA1-BE703F4B8E08}")};

// Names by which elements and items are found.
inline const QString autoReferenceName{QStringLiteral("Auto Reference")};
inline const QString whiteBalanceGreenName{QStringLiteral("White Balance Green")};
// This names an item rather than an element; its switch sits in that item's valueElement.
inline const QString colorEnhancementName{QStringLiteral("Color Enhancement")};

} // namespace SdkPropertyIds
