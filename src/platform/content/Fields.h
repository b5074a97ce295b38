#pragma once

#include "platform/core/lifetime/Errors.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/text/EnumNames.h"
#include "platform/core/text/MemberLists.h"
#include "platform/json/Json.h"
#include "platform/math/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform
{

class CObject;
class CComponent;

/// An authored value that does not fit its field. The message names the place: file, line and field.
class CContentError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Resolves references while a tree is read, and maps old objects to their copies while it is cloned.
class CFieldContext
{
public:
    virtual ~CFieldContext() = default;
    /// Reading: the object at a path from the template root ("Body/Head"), or null.
    virtual CObject* FindObject(std::string_view path) = 0;
    /// Cloning: the copy of an original object or component, or the original itself when it lies outside the copy.
    virtual CObject* MapObject(CObject* original) = 0;
    virtual CComponent* MapComponent(CComponent* original) = 0;
    /// Where the value being read was written, for error messages.
    std::string Where;
};

/// Finds a component of a class by its registered name on an object (defined with the component registry).
CComponent* FindComponentByName(CObject& object, std::string_view typeName);

template <class T, class = void>
struct SFieldTraits;

/// One authored field of a class: it reads, writes, copies and validates itself.
class CFieldInfo
{
public:
    explicit CFieldInfo(std::string name) : _name(std::move(name)) {}
    virtual ~CFieldInfo() = default;
    const std::string& Name() const { return _name; }
    /// The name as authored: without the leading underscore.
    std::string_view AuthoredName() const { return std::string_view(_name).substr(_name.starts_with('_') ? 1 : 0); }

    virtual void Read(void* owner, const CJson& value, CFieldContext& context) const = 0;
    virtual CJson Write(const void* owner) const = 0;
    virtual void Copy(void* to, const void* from, CFieldContext& context) const = 0;
    /// Adds a line for each required reference left unset.
    virtual void Validate(const void* owner, std::vector<std::string>& problems) const = 0;

private:
    std::string _name;
};

template <class Owner, class T>
class CMemberField final : public CFieldInfo
{
public:
    CMemberField(std::string name, T Owner::* member) : CFieldInfo(std::move(name)), _member(member) {}
    void Read(void* owner, const CJson& value, CFieldContext& context) const override
    {
        SFieldTraits<T>::Read(static_cast<Owner*>(owner)->*_member, value, context);
    }
    CJson Write(const void* owner) const override { return SFieldTraits<T>::Write(static_cast<const Owner*>(owner)->*_member); }
    void Copy(void* to, const void* from, CFieldContext& context) const override
    {
        SFieldTraits<T>::Copy(static_cast<Owner*>(to)->*_member, static_cast<const Owner*>(from)->*_member, context);
    }
    void Validate(const void* owner, std::vector<std::string>& problems) const override
    {
        if constexpr (requires(const T& value, std::vector<std::string>& p) { SFieldTraits<T>::Validate(value, p); })
        {
            std::size_t before = problems.size();
            SFieldTraits<T>::Validate(static_cast<const Owner*>(owner)->*_member, problems);
            for (std::size_t i = before; i < problems.size(); ++i)
            {
                problems[i] = std::string(AuthoredName()) + (problems[i].empty() ? "" : ": ") + problems[i];
            }
        }
    }

private:
    T Owner::* _member;
};

/// The authored fields of one class, in declaration order: the one list that loading, cloning,
/// validation and writing records all use.
class CFieldList
{
public:
    CFieldList() = default;
    template <class Owner, class... Members>
    static CFieldList Make(const CFieldList* base, std::pair<const char*, Members Owner::*>... members)
    {
        CFieldList list;
        if (base)
        {
            list._fields = base->_fields;
        }
        (list.Adopt(new CMemberField<Owner, Members>(members.first, members.second)), ...);
        return list;
    }

    const std::vector<std::shared_ptr<const CFieldInfo>>& Fields() const { return _fields; }
    const CFieldInfo* Find(std::string_view authoredName) const;

    /// Reads the members of an authored object into the fields; an unknown member is an error.
    void Read(void* owner, const CJson& values, CFieldContext& context) const;
    CJson Write(const void* owner) const;
    void Copy(void* to, const void* from, CFieldContext& context) const;
    std::vector<std::string> Validate(const void* owner) const;

private:
    /// Takes ownership of a new field and appends it. Kept out of line, with the field built by a plain new, so that
    /// each field's type instantiates only its own class and not a shared pointer's control block as well: a class
    /// with many authored fields made dozens of such functions for every one of them, in every source that lists it.
    void Adopt(const CFieldInfo* field);

    std::vector<std::shared_ptr<const CFieldInfo>> _fields;
};

template <class T>
concept CHasAuthoredFields = requires { T::AuthoredFieldList(); };

/// Reads a whole record (a class with AUTHORED_FIELDS) from JSON, as settings and stored records do.
template <CHasAuthoredFields T>
void ReadRecord(T& record, const CJson& json);
template <CHasAuthoredFields T>
CJson WriteRecord(const T& record)
{
    return T::AuthoredFieldList().Write(&record);
}

namespace Detail
{
[[noreturn]] void ThrowFieldError(const CFieldContext& context, const std::string& what);
/// A context for records, which have no objects to refer to.
class CRecordContext final : public CFieldContext
{
public:
    CObject* FindObject(std::string_view) override { return nullptr; }
    CObject* MapObject(CObject* original) override { return original; }
    CComponent* MapComponent(CComponent* original) override { return original; }
};
} // namespace Detail

template <CHasAuthoredFields T>
void ReadRecord(T& record, const CJson& json)
{
    Detail::CRecordContext context;
    T::AuthoredFieldList().Read(&record, json, context);
}

// Field kinds.

template <class T>
struct SFieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>>
{
    static void Read(T& field, const CJson& value, CFieldContext& context)
    {
        if (!value.IsNumber())
        {
            Detail::ThrowFieldError(context, "expected a number, found " + EnumName(value.Kind()));
        }
        if constexpr (std::is_integral_v<T>)
        {
            field = static_cast<T>(value.AsInt());
        }
        else
        {
            field = static_cast<T>(value.AsNumber());
        }
    }
    static CJson Write(const T& field) { return CJson(field); }
    static void Copy(T& to, const T& from, CFieldContext&) { to = from; }
};

template <>
struct SFieldTraits<bool>
{
    static void Read(bool& field, const CJson& value, CFieldContext& context)
    {
        if (!value.IsBool())
        {
            Detail::ThrowFieldError(context, "expected true or false");
        }
        field = value.AsBool();
    }
    static CJson Write(const bool& field) { return CJson(field); }
    static void Copy(bool& to, const bool& from, CFieldContext&) { to = from; }
};

template <>
struct SFieldTraits<std::string>
{
    static void Read(std::string& field, const CJson& value, CFieldContext& context)
    {
        if (!value.IsString())
        {
            Detail::ThrowFieldError(context, "expected a text");
        }
        field = value.AsString();
    }
    static CJson Write(const std::string& field) { return CJson(field); }
    static void Copy(std::string& to, const std::string& from, CFieldContext&) { to = from; }
};

template <class E>
struct SFieldTraits<E, std::enable_if_t<std::is_enum_v<E>>>
{
    static void Read(E& field, const CJson& value, CFieldContext& context)
    {
        if (value.IsInteger())
        {
            field = static_cast<E>(value.AsInt());
            return;
        }
        if (!value.IsString())
        {
            Detail::ThrowFieldError(context, "expected a name of " + TypeName<E>());
        }
        auto parsed = EnumParse<E>(value.AsString());
        if (!parsed)
        {
            Detail::ThrowFieldError(context, "\"" + value.AsString() + "\" is not a " + TypeName<E>());
        }
        field = *parsed;
    }
    static CJson Write(const E& field) { return CJson(EnumName(field)); }
    static void Copy(E& to, const E& from, CFieldContext&) { to = from; }
};

template <int N>
struct SFieldTraits<glm::vec<N, float, glm::defaultp>>
{
    using V = glm::vec<N, float, glm::defaultp>;
    static void Read(V& field, const CJson& value, CFieldContext& context)
    {
        if (!value.IsArray() || value.Size() != static_cast<std::size_t>(N))
        {
            Detail::ThrowFieldError(context, "expected a list of " + std::to_string(N) + " numbers");
        }
        for (int i = 0; i < N; ++i)
        {
            field[i] = value[static_cast<std::size_t>(i)].AsFloat();
        }
    }
    static CJson Write(const V& field)
    {
        CJson out = CJson::MakeArray();
        for (int i = 0; i < N; ++i)
        {
            out.PushBack(CJson(field[i]));
        }
        return out;
    }
    static void Copy(V& to, const V& from, CFieldContext&) { to = from; }
};

template <class T>
struct SFieldTraits<std::vector<T>>
{
    static void Read(std::vector<T>& field, const CJson& value, CFieldContext& context)
    {
        if (!value.IsArray())
        {
            Detail::ThrowFieldError(context, "expected a list");
        }
        field.clear();
        field.resize(value.Size());
        for (std::size_t i = 0; i < value.Size(); ++i)
        {
            SFieldTraits<T>::Read(field[i], value[i], context);
        }
    }
    static CJson Write(const std::vector<T>& field)
    {
        CJson out = CJson::MakeArray();
        for (const auto& item : field)
        {
            out.PushBack(SFieldTraits<T>::Write(item));
        }
        return out;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, CFieldContext& context)
    {
        to.clear();
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
        {
            SFieldTraits<T>::Copy(to[i], from[i], context);
        }
    }
    static void Validate(const std::vector<T>& field, std::vector<std::string>& problems)
    {
        if constexpr (requires(const T& value, std::vector<std::string>& p) { SFieldTraits<T>::Validate(value, p); })
        {
            for (std::size_t i = 0; i < field.size(); ++i)
            {
                std::size_t before = problems.size();
                SFieldTraits<T>::Validate(field[i], problems);
                for (std::size_t k = before; k < problems.size(); ++k)
                {
                    problems[k] = "[" + std::to_string(i) + "]" + (problems[k].empty() ? "" : " " + problems[k]);
                }
            }
        }
    }
};

/// A nested record with its own authored fields.
template <CHasAuthoredFields T>
struct SFieldTraits<T>
{
    static void Read(T& field, const CJson& value, CFieldContext& context) { T::AuthoredFieldList().Read(&field, value, context); }
    static CJson Write(const T& field) { return T::AuthoredFieldList().Write(&field); }
    static void Copy(T& to, const T& from, CFieldContext& context) { T::AuthoredFieldList().Copy(&to, &from, context); }
    static void Validate(const T& field, std::vector<std::string>& problems)
    {
        for (auto& problem : T::AuthoredFieldList().Validate(&field))
        {
            problems.push_back(std::move(problem));
        }
    }
};

namespace Detail
{
/// Reads a reference written as "path/to/object" or "path/to/object#CComponentName"; "." is the root.
void* ReadReference(const CJson& value, CFieldContext& context, const std::type_info& type, bool wantsObject, void* (*cast)(CComponent*));
std::string WriteReference(const CObject* object);
std::string WriteComponentReference(const CComponent* component);
template <class T>
std::string WriteReferenceToComponent(const T* target)
{
    return WriteComponentReference(dynamic_cast<const CComponent*>(target));
}
} // namespace Detail

/// References to objects and components inside the same tree; unset ones fail validation
/// unless the field is an COptionalRef.
template <class T>
struct SFieldTraits<CRef<T>>
{
    static void Read(CRef<T>& field, const CJson& value, CFieldContext& context)
    {
        if (value.IsNull())
        {
            field.Reset();
            return;
        }
        constexpr bool wantsObject = std::is_same_v<T, CObject>;
        void* found = Detail::ReadReference(value, context, typeid(T), wantsObject,
                                            [](CComponent* component) -> void*
                                            {
                                                if constexpr (std::is_same_v<T, CObject>)
                                                {
                                                    return nullptr;
                                                }
                                                else
                                                {
                                                    return dynamic_cast<T*>(component);
                                                }
                                            });
        field = CRef<T>(static_cast<T*>(found));
    }
    static CJson Write(const CRef<T>& field);
    static void Copy(CRef<T>& to, const CRef<T>& from, CFieldContext& context)
    {
        T* original = from.Get();
        if (!original)
        {
            to.Reset();
            return;
        }
        if constexpr (std::is_same_v<T, CObject>)
        {
            to = CRef<T>(context.MapObject(original));
        }
        else
        {
            CComponent* component = dynamic_cast<CComponent*>(original);
            to = component ? CRef<T>(dynamic_cast<T*>(context.MapComponent(component))) : from;
        }
    }
    static void Validate(const CRef<T>& field, std::vector<std::string>& problems)
    {
        if (!field.IsSet())
        {
            problems.push_back("required reference to " + TypeName<T>() + " is not set");
        }
    }
};

template <class T>
CJson SFieldTraits<CRef<T>>::Write(const CRef<T>& field)
{
    T* target = field.Get();
    if (!target)
    {
        return CJson();
    }
    if constexpr (std::is_same_v<T, CObject>)
    {
        return CJson(Detail::WriteReference(target));
    }
    else
    {
        return CJson(Detail::WriteReferenceToComponent(target));
    }
}

/// A reference that may stay unset.
template <class T>
class COptionalRef : public CRef<T>
{
public:
    using CRef<T>::CRef;
    COptionalRef() = default;
    COptionalRef(const CRef<T>& ref) : CRef<T>(ref) {}
};

template <class T>
struct SFieldTraits<COptionalRef<T>>
{
    static void Read(COptionalRef<T>& field, const CJson& value, CFieldContext& context)
    {
        CRef<T> ref;
        SFieldTraits<CRef<T>>::Read(ref, value, context);
        field = ref;
    }
    static CJson Write(const COptionalRef<T>& field) { return SFieldTraits<CRef<T>>::Write(field); }
    static void Copy(COptionalRef<T>& to, const COptionalRef<T>& from, CFieldContext& context)
    {
        CRef<T> ref;
        SFieldTraits<CRef<T>>::Copy(ref, from, context);
        to = ref;
    }
};

} // namespace Platform

#define MORVIK_FIELD_ENTRY(r, Class, member)                                                                                               \
    , std::pair                                                                                                                            \
    {                                                                                                                                      \
        MORVIK_STRINGIZE(member), &Class::member                                                                                           \
    }

/// Lists a class's authored fields once. Put it last in the class body:
///     AUTHORED_FIELDS(CRewardCounter, _amount, _collect, _duration)
/// AuthoredFieldList is a member template only so that the list is compiled in the sources that read, copy or register
/// the class, not in every source that includes its header.
#define AUTHORED_FIELDS(Class, ...)                                                                                                        \
public:                                                                                                                                    \
    template <class Self = Class>                                                                                                          \
    static const ::Platform::CFieldList& AuthoredFieldList()                                                                               \
    {                                                                                                                                      \
        static const ::Platform::CFieldList list =                                                                                         \
            ::Platform::CFieldList::Make<Self>(nullptr MORVIK_FOR_EACH(MORVIK_FIELD_ENTRY, Class, __VA_ARGS__));                           \
        return list;                                                                                                                       \
    }

/// The same for a class that adds fields to an authored base class.
#define AUTHORED_FIELDS_EXTEND(Class, Base, ...)                                                                                           \
public:                                                                                                                                    \
    template <class Self = Class>                                                                                                          \
    static const ::Platform::CFieldList& AuthoredFieldList()                                                                               \
    {                                                                                                                                      \
        static const ::Platform::CFieldList list =                                                                                         \
            ::Platform::CFieldList::Make<Self>(&Base::AuthoredFieldList() MORVIK_FOR_EACH(MORVIK_FIELD_ENTRY, Class, __VA_ARGS__));        \
        return list;                                                                                                                       \
    }
