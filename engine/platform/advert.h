#pragma once
// The full-screen (interstitial) advert interface the game uses, whatever service stands behind
// it: make one for an advert unit, load it, ask whether it is loaded, show it, destroy it, and
// hear when the player closed it.
//
// The closed notice may arrive on a thread other than the main one: a handler must only hand the
// work to the main thread (World::post). An absent or destroyed advert answers not loaded and
// ignores show. The unit id comes from the game's settings; none is written in code.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What an advert is asked for with; the default request asks for nothing special.
struct AdvertRequest {
    std::vector<std::string> keywords;
    static AdvertRequest default_request() { return {}; }
};

/// One advert as a service makes it (internally synchronised: its notice may come from any thread).
class AdvertUnit {
public:
    virtual ~AdvertUnit() = default;
    /// Starts loading and returns at once.
    virtual void load(const AdvertRequest& request) = 0;
    virtual bool is_loaded() const = 0;
    virtual bool is_showing() const = 0;
    /// Shows a loaded advert until the player closes it; anything else ignores it.
    virtual void show() = 0;
    /// Frees the advert: from now on not loaded, show ignored, no closed notice.
    virtual void destroy() = 0;
    /// Replaces the handler of the closed notice (called on the service's thread).
    virtual void set_on_closed(std::function<void()> handler) = 0;
};

/// The game's handle on one interstitial; an empty handle is an absent advert.
class InterstitialAdvert {
public:
    InterstitialAdvert() = default;
    explicit InterstitialAdvert(std::shared_ptr<AdvertUnit> unit) : unit_(std::move(unit)) {}

    void load(const AdvertRequest& request = AdvertRequest::default_request());
    bool is_loaded() const { return unit_ && unit_->is_loaded(); }
    bool is_showing() const { return unit_ && unit_->is_showing(); }
    void show();
    /// Destroys the advert; this handle becomes absent.
    void destroy();
    /// The closed notice; it may run on another thread, so it should only post to the main thread.
    void set_on_closed(std::function<void()> handler);
    /// Made and not destroyed through this handle.
    bool exists() const { return unit_ != nullptr; }
    explicit operator bool() const { return exists(); }

private:
    std::shared_ptr<AdvertUnit> unit_;
};

/// Makes interstitials: the platform's advert service, or a stand-in.
class AdvertService {
public:
    virtual ~AdvertService() = default;
    /// An advert for the unit; an empty unit id gives an absent advert.
    virtual InterstitialAdvert create_interstitial(std::string_view unit_id) = 0;
    /// The unit under which the service serves test adverts (empty when it has none): what the
    /// game asks for while no unit is configured.
    virtual std::string test_unit() const { return {}; }
};

/// The longest advert unit id taken.
inline constexpr std::size_t kMaxAdvertUnitLength = 100;

/// Whether `unit_id` can name an advert unit: 1 to kMaxAdvertUnitLength letters, digits and
/// the marks - _ . / : ~ (a value from the settings or the command line is checked with this
/// before it reaches a service).
bool is_advert_unit_id(std::string_view unit_id);

}  // namespace engine
