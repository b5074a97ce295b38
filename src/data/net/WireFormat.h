#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/MemberLists.h"
#include "platform/json/Json.h"

#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

// The JSON form of the server protocol, shared by packets, hits and records:
// - a member's key is its name, without a leading underscore and with its first letter upper-case (_price -> "Price");
// - a member at its type's default (0, false, an empty text, an empty optional, a null pointer) is left out, and a
//   missing or null key leaves the member as its record was constructed; keys the record does not know are ignored;
// - enumerations are integers; floats are written in their shortest form;
// - an array is a std::optional<std::vector<T>> (CNullableArray): a null array is left out, an empty one is written;
// - a member held as std::shared_ptr<I> of an interface I, and every item of an array of them, is an object whose first
//   key "$type" names its class. Only classes registered for I (REGISTER_WIRE_TYPE) are accepted; any other name, a
//   missing "$type" or one that is not the first key fails the read.
// A text cannot be told apart from a missing one: both are empty.

namespace ServerData
{

/// An array that may also be absent, which the wire tells apart from an empty one.
template <class T>
using CNullableArray = std::optional<std::vector<T>>;

/// A JSON value that does not fit the record being read: a wrong kind, a number out of range, or a "$type" that is
/// unknown, misplaced or not of the member's family. The message names the place: "Hits[0].User.Weapons: ...".
class CWireError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Where the value being read sits in its document, for error messages.
class CWireReadContext
{
public:
    std::string Where;
};

[[noreturn]] void ThrowWireError(const CWireReadContext& context, const std::string& what);

/// Extends the context's place for the span of a scope.
class CWirePlace final
{
public:
    CWirePlace(CWireReadContext& context, std::string_view step) : _context(context), _length(context.Where.size())
    {
        _context.Where += step;
    }
    ~CWirePlace() { _context.Where.resize(_length); }
    CWirePlace(const CWirePlace&) = delete;
    CWirePlace& operator=(const CWirePlace&) = delete;

private:
    CWireReadContext& _context;
    std::size_t _length;
};

/// What the wire reader may do that other code may not: make records through their private parameterless constructors
/// and run their clean-up after reading. WIRE_FIELDS befriends it.
struct SWireAccess
{
    template <class T>
    static T Make()
    {
        return T();
    }
    template <class T>
    static std::shared_ptr<T> MakeShared()
    {
        return std::shared_ptr<T>(new T());
    }
    /// Runs a record's OnWireRead, where it has one, once every member is read.
    template <class T>
    static void AfterRead(T& record)
    {
        if constexpr (requires { record.OnWireRead(); })
        {
            record.OnWireRead();
        }
    }
};

template <class T, class = void>
struct SWireTraits;

/// One member of a record on the wire.
class CWireField
{
public:
    explicit CWireField(std::string key) : _key(std::move(key)) {}
    virtual ~CWireField() = default;
    const std::string& Key() const { return _key; }

    /// Reads a present, non-null value into the member; computed members ignore what they are sent.
    virtual void Read(void* owner, const Platform::CJson& value, CWireReadContext& context) const = 0;
    /// Adds the member to the object unless it is at its default.
    virtual void Write(const void* owner, Platform::CJson& object) const = 0;

private:
    std::string _key;
};

namespace WireDetail
{
/// "_price" -> "Price", "HitType" -> "HitType".
std::string KeyOf(std::string_view memberName);
} // namespace WireDetail

template <class Owner, class T, class Member>
class CWireMember final : public CWireField
{
public:
    CWireMember(std::string key, Member member) : CWireField(std::move(key)), _member(member) {}
    void Read(void* owner, const Platform::CJson& value, CWireReadContext& context) const override
    {
        SWireTraits<T>::Read(static_cast<Owner*>(owner)->*_member, value, context);
    }
    void Write(const void* owner, Platform::CJson& object) const override
    {
        const T& value = static_cast<const Owner*>(owner)->*_member;
        if (!SWireTraits<T>::IsDefault(value))
        {
            object.Set(Key(), SWireTraits<T>::Write(value));
        }
    }

private:
    Member _member;
};

/// A read-only computed member that is written all the same (a fixed id, a generator type, a second copy of a list).
template <class Owner, class T, class Getter>
class CWireComputed final : public CWireField
{
public:
    CWireComputed(std::string key, Getter getter) : CWireField(std::move(key)), _getter(getter) {}
    void Read(void*, const Platform::CJson&, CWireReadContext&) const override {}
    void Write(const void* owner, Platform::CJson& object) const override
    {
        const T& value = (static_cast<const Owner*>(owner)->*_getter)();
        if (!SWireTraits<T>::IsDefault(value))
        {
            object.Set(Key(), SWireTraits<T>::Write(value));
        }
    }

private:
    Getter _getter;
};

/// The members of one record class in declaration order, base classes first: the one list that reading and writing use.
/// Every entry casts to the most derived class it was built for, so records may also implement several views.
class CWireFieldList
{
public:
    template <class Owner>
    static CWireFieldList Build()
    {
        CWireFieldList list;
        Owner::template WireFieldsInto<Owner>(list);
        return list;
    }

    template <class Owner, class Class, class T>
    void Add(const char* name, T Class::* member)
    {
        // Held as a CWireField from the start, so that no member instantiates a smart pointer of its own class.
        if constexpr (std::is_member_function_pointer_v<T Class::*>)
        {
            using R = std::remove_cvref_t<std::invoke_result_t<T Class::*, const Owner&>>;
            Append(std::unique_ptr<CWireField>(new CWireComputed<Owner, R, T Class::*>(WireDetail::KeyOf(name), member)));
        }
        else
        {
            Append(std::unique_ptr<CWireField>(new CWireMember<Owner, T, T Class::*>(WireDetail::KeyOf(name), member)));
        }
    }

    /// Fills the members from an object's keys; throws CWireError when the value is not an object.
    void Read(void* owner, const Platform::CJson& object, CWireReadContext& context) const;
    /// Adds every member that is not at its default to the object.
    void WriteInto(const void* owner, Platform::CJson& object) const;

    const std::vector<std::unique_ptr<CWireField>>& Fields() const { return _fields; }

private:
    void Append(std::unique_ptr<CWireField> field);

    std::vector<std::unique_ptr<CWireField>> _fields;
};

template <class T>
concept CWireRecord = requires { T::WireFieldList(); };

/// The classes that may stand for one interface on the wire, by their "$type" text. Filled while the program starts
/// and only read afterwards, so readers on several threads need no lock.
template <class I>
class CWireFamily final
{
public:
    struct SEntry
    {
        std::string TypeName;
        std::shared_ptr<I> (*Create)();
        void (*Read)(I& value, const Platform::CJson& object, CWireReadContext& context);
        void (*WriteInto)(const I& value, Platform::CJson& object);
    };

    static CWireFamily& Instance()
    {
        static CWireFamily family;
        return family;
    }

    template <class T>
        requires std::derived_from<T, I> && CWireRecord<T>
    bool Register(std::string typeName)
    {
        auto entry = std::make_unique<SEntry>(SEntry{std::move(typeName), &CreateOf<T>, &ReadOf<T>, &WriteOf<T>});
        if (_byName.contains(entry->TypeName) || _byType.contains(typeid(T)))
        {
            throw std::logic_error("wire type \"" + entry->TypeName + "\" is registered twice for " + Platform::TypeName<I>());
        }
        _byType.emplace(typeid(T), entry.get());
        auto name = entry->TypeName;
        _byName.emplace(std::move(name), std::move(entry));
        return true;
    }

    const SEntry* FindByName(const std::string& typeName) const
    {
        auto found = _byName.find(typeName);
        return found == _byName.end() ? nullptr : found->second.get();
    }
    const SEntry* FindByType(const std::type_info& type) const
    {
        auto found = _byType.find(type);
        return found == _byType.end() ? nullptr : found->second;
    }

private:
    template <class T>
    static std::shared_ptr<I> CreateOf()
    {
        return SWireAccess::MakeShared<T>();
    }
    template <class T>
    static void ReadOf(I& value, const Platform::CJson& object, CWireReadContext& context)
    {
        T& record = dynamic_cast<T&>(value);
        T::WireFieldList().Read(&record, object, context);
        SWireAccess::AfterRead(record);
    }
    template <class T>
    static void WriteOf(const I& value, Platform::CJson& object)
    {
        T::WireFieldList().WriteInto(&dynamic_cast<const T&>(value), object);
    }

    std::unordered_map<std::string, std::unique_ptr<SEntry>> _byName;
    std::unordered_map<std::type_index, const SEntry*> _byType;
};

namespace WireDetail
{
std::int64_t ReadInteger(const Platform::CJson& value, std::int64_t min, std::int64_t max, CWireReadContext& context);
double ReadNumber(const Platform::CJson& value, CWireReadContext& context);
float ReadFloat(const Platform::CJson& value, CWireReadContext& context);
/// The float's shortest decimal form as a double, so 0.1f is written as 0.1 and not as 0.10000000149011612.
Platform::CJson WriteFloat(float value);
void ExpectObject(const Platform::CJson& value, CWireReadContext& context);
void ExpectArray(const Platform::CJson& value, CWireReadContext& context);
/// The "$type" text of an object, which must be its first key.
const std::string& ReadTypeName(const Platform::CJson& value, CWireReadContext& context);
[[noreturn]] void ThrowUnknownType(const std::string& typeName, const std::type_info& family, CWireReadContext& context);
[[noreturn]] void ThrowUnregisteredClass(const std::type_info& type, const std::type_info& family);
} // namespace WireDetail

// Member kinds.

template <class T>
struct SWireTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
{
    static bool IsDefault(const T& value) { return value == T{}; }
    static Platform::CJson Write(const T& value) { return Platform::CJson(value); }
    static void Read(T& field, const Platform::CJson& value, CWireReadContext& context)
    {
        static_assert(sizeof(T) <= sizeof(std::int64_t) && !(std::is_unsigned_v<T> && sizeof(T) == sizeof(std::int64_t)),
                      "wire integers are at most signed 64-bit");
        field = static_cast<T>(WireDetail::ReadInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), context));
    }
};

template <>
struct SWireTraits<bool>
{
    static bool IsDefault(const bool& value) { return !value; }
    static Platform::CJson Write(const bool& value) { return Platform::CJson(value); }
    static void Read(bool& field, const Platform::CJson& value, CWireReadContext& context)
    {
        if (!value.IsBool())
        {
            ThrowWireError(context, "expected true or false, found " + Platform::EnumName(value.Kind()));
        }
        field = value.AsBool();
    }
};

template <>
struct SWireTraits<float>
{
    static bool IsDefault(const float& value) { return value == 0.0f; }
    static Platform::CJson Write(const float& value) { return WireDetail::WriteFloat(value); }
    static void Read(float& field, const Platform::CJson& value, CWireReadContext& context)
    {
        field = WireDetail::ReadFloat(value, context);
    }
};

template <>
struct SWireTraits<double>
{
    static bool IsDefault(const double& value) { return value == 0.0; }
    static Platform::CJson Write(const double& value) { return Platform::CJson(value); }
    static void Read(double& field, const Platform::CJson& value, CWireReadContext& context)
    {
        field = WireDetail::ReadNumber(value, context);
    }
};

template <>
struct SWireTraits<std::string>
{
    static bool IsDefault(const std::string& value) { return value.empty(); }
    static Platform::CJson Write(const std::string& value) { return Platform::CJson(value); }
    static void Read(std::string& field, const Platform::CJson& value, CWireReadContext& context)
    {
        if (value.IsNull())
        {
            field.clear();
            return;
        }
        if (!value.IsString())
        {
            ThrowWireError(context, "expected a text, found " + Platform::EnumName(value.Kind()));
        }
        field = value.AsString();
    }
};

template <class E>
struct SWireTraits<E, std::enable_if_t<std::is_enum_v<E>>>
{
    using U = std::underlying_type_t<E>;
    static bool IsDefault(const E& value) { return value == E{}; }
    static Platform::CJson Write(const E& value) { return Platform::CJson(static_cast<U>(value)); }
    static void Read(E& field, const Platform::CJson& value, CWireReadContext& context)
    {
        U raw{};
        SWireTraits<U>::Read(raw, value, context);
        field = static_cast<E>(raw);
    }
};

template <class T>
struct SWireTraits<std::optional<T>>
{
    static bool IsDefault(const std::optional<T>& value) { return !value.has_value(); }
    static Platform::CJson Write(const std::optional<T>& value) { return SWireTraits<T>::Write(*value); }
    static void Read(std::optional<T>& field, const Platform::CJson& value, CWireReadContext& context)
    {
        if (value.IsNull())
        {
            field.reset();
            return;
        }
        field = SWireAccess::Make<T>();
        SWireTraits<T>::Read(*field, value, context);
    }
};

/// Arrays are always written once present, even empty.
template <class T>
struct SWireTraits<std::vector<T>>
{
    static bool IsDefault(const std::vector<T>&) { return false; }
    static Platform::CJson Write(const std::vector<T>& value)
    {
        Platform::CJson out = Platform::CJson::MakeArray();
        out.AsArray().reserve(value.size());
        for (const T& item : value)
        {
            out.PushBack(SWireTraits<T>::Write(item));
        }
        return out;
    }
    static void Read(std::vector<T>& field, const Platform::CJson& value, CWireReadContext& context)
    {
        WireDetail::ExpectArray(value, context);
        field.clear();
        field.reserve(value.Size());
        for (std::size_t i = 0; i < value.Size(); ++i)
        {
            CWirePlace place(context, "[" + std::to_string(i) + "]");
            T item = SWireAccess::Make<T>();
            SWireTraits<T>::Read(item, value[i], context);
            field.push_back(std::move(item));
        }
    }
};

/// std::vector<bool> hands out proxies, so it is spelled out.
template <>
struct SWireTraits<std::vector<bool>>
{
    static bool IsDefault(const std::vector<bool>&) { return false; }
    static Platform::CJson Write(const std::vector<bool>& value);
    static void Read(std::vector<bool>& field, const Platform::CJson& value, CWireReadContext& context);
};

/// A nested record of a known class: an object of its members, written even when every member is at its default.
template <CWireRecord T>
struct SWireTraits<T>
{
    static bool IsDefault(const T&) { return false; }
    static Platform::CJson Write(const T& value)
    {
        Platform::CJson out = Platform::CJson::MakeObject();
        T::WireFieldList().WriteInto(&value, out);
        return out;
    }
    static void Read(T& field, const Platform::CJson& value, CWireReadContext& context)
    {
        T::WireFieldList().Read(&field, value, context);
        SWireAccess::AfterRead(field);
    }
};

/// A shared record of a known class: written like a nested record, without "$type".
template <class T>
    requires CWireRecord<T> && (!std::is_abstract_v<T>)
struct SWireTraits<std::shared_ptr<T>>
{
    static bool IsDefault(const std::shared_ptr<T>& value) { return value == nullptr; }
    static Platform::CJson Write(const std::shared_ptr<T>& value) { return value ? SWireTraits<T>::Write(*value) : Platform::CJson(); }
    static void Read(std::shared_ptr<T>& field, const Platform::CJson& value, CWireReadContext& context)
    {
        if (value.IsNull())
        {
            field.reset();
            return;
        }
        auto made = SWireAccess::MakeShared<std::remove_const_t<T>>();
        SWireTraits<std::remove_const_t<T>>::Read(*made, value, context);
        field = std::move(made);
    }
};

/// A member of an interface type (marker interfaces without members included): its class travels as "$type", and only
/// the classes registered for the interface are made.
template <class I>
    requires std::is_polymorphic_v<I> && (std::is_abstract_v<I> || !CWireRecord<I>)
struct SWireTraits<std::shared_ptr<I>>
{
    static bool IsDefault(const std::shared_ptr<I>& value) { return value == nullptr; }
    static Platform::CJson Write(const std::shared_ptr<I>& value)
    {
        if (!value)
        {
            return Platform::CJson();
        }
        const auto* entry = CWireFamily<std::remove_const_t<I>>::Instance().FindByType(typeid(*value));
        if (!entry)
        {
            WireDetail::ThrowUnregisteredClass(typeid(*value), typeid(I));
        }
        Platform::CJson out = Platform::CJson::MakeObject();
        out.Set("$type", entry->TypeName);
        entry->WriteInto(*value, out);
        return out;
    }
    static void Read(std::shared_ptr<I>& field, const Platform::CJson& value, CWireReadContext& context)
    {
        if (value.IsNull())
        {
            field.reset();
            return;
        }
        const std::string& typeName = WireDetail::ReadTypeName(value, context);
        const auto* entry = CWireFamily<std::remove_const_t<I>>::Instance().FindByName(typeName);
        if (!entry)
        {
            WireDetail::ThrowUnknownType(typeName, typeid(I), context);
        }
        auto made = entry->Create();
        entry->Read(*made, value, context);
        field = std::move(made);
    }
};

/// The JSON value of anything the wire carries.
template <class T>
Platform::CJson WriteWire(const T& value)
{
    return SWireTraits<T>::Write(value);
}

/// Reads a value of a type the wire carries; throws CWireError when the JSON does not fit it.
template <class T>
T ReadWire(const Platform::CJson& json)
{
    CWireReadContext context;
    T value = SWireAccess::Make<T>();
    SWireTraits<T>::Read(value, json, context);
    return value;
}

/// The compact JSON text of a value.
template <class T>
std::string WriteWireText(const T& value)
{
    return WriteWire(value).Dump();
}

/// Parses and reads a JSON text; throws Platform::CJsonParseError for malformed or too deeply nested text and
/// CWireError when it does not fit the type.
template <class T>
T ReadWireText(std::string_view text)
{
    return ReadWire<T>(Platform::CJson::Parse(text));
}

} // namespace ServerData

#define MORVIK_WIRE_ENTRY(r, Class, member) list.template Add<Owner>(MORVIK_STRINGIZE(member), &Class::member);

/// What every listing macro below writes: the access the reader needs and the members added in order by `adds`.
#define MORVIK_WIRE_MEMBERS(Class, adds)                                                                                                   \
    friend struct ::ServerData::SWireAccess;                                                                                               \
                                                                                                                                           \
public:                                                                                                                                    \
    template <class Owner>                                                                                                                 \
    static void WireFieldsInto([[maybe_unused]] ::ServerData::CWireFieldList& list)                                                        \
    {                                                                                                                                      \
        adds                                                                                                                               \
    }

/// The body of a record's WireFieldList: the list of Owner's members, built the first time it is asked for.
#define MORVIK_WIRE_LIST_BODY(Owner)                                                                                                       \
    {                                                                                                                                      \
        static const ::ServerData::CWireFieldList list = ::ServerData::CWireFieldList::Build<Owner>();                                     \
        return list;                                                                                                                       \
    }

/// The same with the list itself, built once.
#define MORVIK_WIRE_LIST(Class, adds)                                                                                                      \
    MORVIK_WIRE_MEMBERS(Class, adds)                                                                                                       \
    template <class Self = Class>                                                                                                          \
    static const ::ServerData::CWireFieldList& WireFieldList() MORVIK_WIRE_LIST_BODY(Self)

/// The same with the list only declared: DEFINE_WIRE_FIELD_LIST defines it in the record's source.
#define MORVIK_WIRE_LIST_COMPILED_ONCE(Class, adds)                                                                                        \
    MORVIK_WIRE_MEMBERS(Class, adds)                                                                                                       \
    static const ::ServerData::CWireFieldList& WireFieldList();

/// Lists a wire record's members once, in declaration order. Put it last in the class body:
///     WIRE_FIELDS(CWeaponDto, _id, _tier, _partsDto)
/// A data member travels under its name without the underscore, first letter upper-case; a const member function
/// (a computed member the protocol writes anyway) under its own name, and is ignored when read.
/// WireFieldList is a member template only so that the list is compiled in the sources that read or write the record,
/// not in every source that includes its header.
#define WIRE_FIELDS(Class, ...) MORVIK_WIRE_LIST(Class, MORVIK_FOR_EACH(MORVIK_WIRE_ENTRY, Class, __VA_ARGS__))

/// The same for a class that adds members to a wire base class; the base's members come first.
#define WIRE_FIELDS_EXTEND(Class, Base, ...)                                                                                               \
    MORVIK_WIRE_LIST(Class, Base::template WireFieldsInto<Owner>(list); MORVIK_FOR_EACH(MORVIK_WIRE_ENTRY, Class, __VA_ARGS__))

/// WIRE_FIELDS for a record that is large or nested in many others (the whole player, its parts, the changes a reply
/// brings): its list, and with it the reading and writing of every record nested in it that is not itself compiled
/// once, is compiled only in the record's own source, which says DEFINE_WIRE_FIELD_LIST(Class). Every other source
/// that reads or writes it, or a record holding it, calls that list. The class cannot be a wire base class, since a
/// derived class's list adds the base's members itself.
#define WIRE_FIELDS_COMPILED_ONCE(Class, ...) MORVIK_WIRE_LIST_COMPILED_ONCE(Class, MORVIK_FOR_EACH(MORVIK_WIRE_ENTRY, Class, __VA_ARGS__))

/// The list of a record marked compiled once, in its source file.
#define DEFINE_WIRE_FIELD_LIST(Class) const ::ServerData::CWireFieldList& Class::WireFieldList() MORVIK_WIRE_LIST_BODY(Class)

/// A wire class with members of its own but none to list (an empty record, a hit with no fields past its base's).
#define WIRE_FIELDS_NONE(Class) MORVIK_WIRE_LIST(Class, )

/// WIRE_FIELDS_NONE for a class whose members all come from its wire base.
#define WIRE_FIELDS_BASE_ONLY(Class, Base) MORVIK_WIRE_LIST(Class, Base::template WireFieldsInto<Owner>(list);)

#define MORVIK_WIRE_CONCAT_INNER(a, b) a##b
#define MORVIK_WIRE_CONCAT(a, b) MORVIK_WIRE_CONCAT_INNER(a, b)

/// Lets a record class of namespace ServerData stand for an interface on the wire. Put it in the class's source file.
/// The "$type" text is the protocol's: "ServerData.<Class>, OrvaneGames.QVN.ServerData".
#define REGISTER_WIRE_TYPE(Interface, Class)                                                                                               \
    [[maybe_unused]] static const bool MORVIK_WIRE_CONCAT(g_wireRegistered_, __COUNTER__) =                                                \
        ::ServerData::CWireFamily<Interface>::Instance().template Register<Class>(::ServerData::WireTypeName(#Class))

namespace ServerData
{
/// The "$type" text of a record class of this namespace.
std::string WireTypeName(std::string_view className);
} // namespace ServerData
