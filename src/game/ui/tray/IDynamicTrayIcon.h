#pragma once

#include "platform/core/lifetime/Errors.h"

#include <string>
#include <type_traits>
#include <typeinfo>

namespace Platform
{
class CObject;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

class CTrayIconCandidateData;
class CTrayIconKind;

/// An icon that the map's tray bar puts in one of its cells and parks in its pool when the cell is emptied.
class IDynamicTrayIcon
{
public:
    virtual ~IDynamicTrayIcon() = default;

    /// Where a pop-up opened from the icon grows from and shrinks back into.
    virtual Platform::CRectTransform& RectTransform() = 0;
    virtual Platform::CObject& GameObject() = 0;
    /// The height the icon's cell is given.
    virtual int LayoutHeight() const = 0;
    /// Moves the icon under the cell, keeping its local placement.
    virtual void SetTarget(Platform::CRectTransform& cell) = 0;
    /// Shows the icon for that candidate.
    virtual void Set(const CTrayIconCandidateData& candidate) = 0;
    virtual void SetActive(bool value) = 0;
    /// The kind under which the bar pools the icon.
    virtual CTrayIconKind GetIconType() const = 0;
};

/// An icon that stands for one of the player's offers.
class IDynamicOfferTrayIcon
{
public:
    virtual ~IDynamicOfferTrayIcon() = default;

    virtual std::string OfferGuid() const = 0;
    /// Empty when the offer belongs to no group.
    virtual std::string GroupOfferGuid() const = 0;
};

/// A class of icon: what a candidate asks for, what the factory keeps one template of and what the bar pools by.
/// Any class may be named, so that an unknown one is refused where icons are made rather than where they are asked for.
class CTrayIconKind final
{
public:
    CTrayIconKind() = default;

    template <class T>
    static CTrayIconKind Of()
    {
        return CTrayIconKind(typeid(T), std::is_base_of_v<IDynamicTrayIcon, T>);
    }
    /// The kind of a concrete icon component, as the factory finds it on a template.
    static CTrayIconKind OfIcon(const IDynamicTrayIcon& icon) { return CTrayIconKind(typeid(icon), true); }

    /// Whether the class is an icon at all.
    bool IsTrayIcon() const { return _isTrayIcon; }
    /// The class's name with its namespaces.
    std::string FullName() const { return Platform::TypeName(*_type); }

    friend bool operator==(const CTrayIconKind& a, const CTrayIconKind& b) { return *a._type == *b._type; }

private:
    CTrayIconKind(const std::type_info& type, bool isTrayIcon) : _type(&type), _isTrayIcon(isTrayIcon) {}

    const std::type_info* _type = &typeid(void);
    bool _isTrayIcon = false;
};

} // namespace Morvik
