/*
 * Carries a cancel request from a source to the callbacks registered through its tokens. Source
 * and tokens share one state, while registrations hold it weakly and remove their callback by id.
 * Cancelling sets the flag first, then runs the callbacks in the order they were registered. A
 * linked source registers on its parents, so their cancellation takes the same path.
 */
#include "platform/core/tasks/Cancellation.h"

#include "platform/core/Log.h"

namespace Platform
{

namespace Detail
{

struct SCancellationState
{
    bool Cancelled = false;
    // Starts at 1, so the 0 of an empty registration matches no entry.
    std::uint64_t NextId = 1;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> Callbacks;
};

} // namespace Detail

CCancellationRegistration& CCancellationRegistration::operator=(CCancellationRegistration&& other) noexcept
{
    if (this != &other)
    {
        Reset();
        _state = std::move(other._state);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

void CCancellationRegistration::Reset()
{
    if (auto state = _state.lock())
    {
        // Finds nothing once CancelState has taken the list, so a callback still waiting there
        // runs even after this reset.
        std::erase_if(state->Callbacks, [this](const auto& entry) { return entry.first == _id; });
    }
    _state.reset();
    _id = 0;
}

bool CCancellationRegistration::IsCancellationRequested() const
{
    auto state = _state.lock();
    return state && state->Cancelled;
}

bool CCancellationToken::IsCancellationRequested() const
{
    return _state && _state->Cancelled;
}

void CCancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
    {
        throw CTaskCancelled();
    }
}

CCancellationRegistration CCancellationToken::Register(std::function<void()> callback) const
{
    if (!_state)
    {
        return {};
    }
    if (_state->Cancelled)
    {
        // Runs outside CancelState's catch, so an exception here reaches the caller of Register.
        callback();
        return {};
    }
    auto id = _state->NextId++;
    _state->Callbacks.emplace_back(id, std::move(callback));
    return CCancellationRegistration(_state, id);
}

CCancellationSource::CCancellationSource() : _state(std::make_shared<Detail::SCancellationState>()) {}

CCancellationSource::~CCancellationSource() = default;

std::unique_ptr<CCancellationSource> CCancellationSource::CreateLinked(const std::vector<CCancellationToken>& parents)
{
    auto source = std::make_unique<CCancellationSource>();
    std::weak_ptr<Detail::SCancellationState> weak = source->_state;
    for (const auto& parent : parents)
    {
        // A parent that is already cancelled runs this at once, so the new source is returned
        // cancelled.
        source->_links.push_back(parent.Register(
            [weak]
            {
                if (auto state = weak.lock(); state && !state->Cancelled)
                {
                    CCancellationSource::CancelState(*state);
                }
            }));
    }
    return source;
}

void CCancellationSource::Cancel()
{
    if (_state && !_state->Cancelled)
    {
        // Keeps the state alive if a callback destroys this source.
        auto keep = _state;
        CancelState(*keep);
    }
}

void CCancellationSource::CancelState(Detail::SCancellationState& state)
{
    state.Cancelled = true;
    // Taken out first because a callback may reset registrations, and erasing from the vector
    // being walked would break the loop.
    auto callbacks = std::move(state.Callbacks);
    state.Callbacks.clear();
    for (auto& [id, callback] : callbacks)
    {
        try
        {
            callback();
        }
        catch (...)
        {
            LogCurrentException("cancellation callback");
        }
    }
}

bool CCancellationSource::IsCancellationRequested() const
{
    return _state && _state->Cancelled;
}

CCancellationToken CCancellationSource::Token() const
{
    return CCancellationToken(_state);
}

} // namespace Platform
