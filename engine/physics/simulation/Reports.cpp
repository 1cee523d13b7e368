/*
 * Turns a step's meetings of colliders into callbacks on the components of both sides. Add copies
 * what an event needs out of its pair, with the contact points going into one list that all
 * reports share. Send then walks the reports in the order they were added, tells a's side before
 * b's, and empties both lists for the next step. Callbacks run in the middle of that walk, so the
 * colliders are checked again before each side is told.
 */
#include "engine/physics/simulation/Reports.h"

#include "engine/physics/simulation/Broadphase.h"
#include "engine/physics/simulation/Mover.h"
#include "engine/physics/simulation/Proxy.h"

namespace brumvex::physics {
namespace {

// A contact that did not push is still reported if it is within this of the nearest: with the
// nearest at 0.002, one at 0.03 is reported and one at 0.04 is not.
constexpr float kAsNear = 0.03f;

// Indexed by the value of Meeting, as are the three lists below, so the order must stay that of
// the enum.
constexpr std::array kTriggerCallbacks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                       &Component::OnTriggerExit};
constexpr std::array kContactCallbacks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                       &Component::OnCollisionExit};
constexpr std::array kTriggerHeard{Heard::TriggerEnter, Heard::TriggerStay, Heard::TriggerExit};
constexpr std::array kContactHeard{Heard::ContactEnter, Heard::ContactStay, Heard::ContactExit};

void SendTrigger(Meeting meeting, Collider& own, Collider& other)
{
    // A pickup lying on the ground stays in it every step, and none of either side's components wants to know.
    if (own.IsGone() || other.IsGone() || !own.Owner().MayHear(kTriggerHeard[int(meeting)]))
        return;
    own.Owner().Notify(
        [meeting, &other](Component& component) { (component.*kTriggerCallbacks[int(meeting)])(other); });
}

} // namespace

void Reports::Add(const Pair& pair, Meeting meeting)
{
    const std::size_t first = _points.size();
    const auto add = [&](const Contact& contact) {
        // This is the point on b's surface: contact.point lies on a's, and the normal points from
        // b to a.
        _points.push_back({contact.point - contact.normal * contact.distance, contact.normal});
    };
    if (pair.blow)
        add(*pair.blow);
    if (meeting != Meeting::Exit && !pair.contacts.empty()) {
        const float nearest = std::ranges::min(pair.contacts, {}, &Contact::distance).distance;
        for (const Contact& contact : pair.contacts) {
            if (contact.impulse > 0 || contact.distance < nearest + kAsNear)
                add(contact);
        }
    }
    // The points are noted as an index and a count, since _points may move in memory as it grows.
    _reports.push_back(
        {pair.a, pair.b, pair.key, meeting, pair.isTrigger, pair.arrival, first, _points.size() - first});
}

void Reports::Send()
{
    // A report leads to its colliders, and they to their components, all over memory: each is asked for some reports
    // ahead, once what leads to it has had time to come.
    constexpr std::size_t kProxiesAhead = 4;
    constexpr std::size_t kCollidersAhead = 2;
    for (std::size_t i = 0; i < _reports.size(); ++i) {
        if (i + kProxiesAhead < _reports.size()) {
            __builtin_prefetch(_reports[i + kProxiesAhead].a);
            __builtin_prefetch(_reports[i + kProxiesAhead].b);
        }
        if (i + kCollidersAhead < _reports.size()) {
            __builtin_prefetch(&_reports[i + kCollidersAhead].a->collider);
            __builtin_prefetch(&_reports[i + kCollidersAhead].b->collider);
        }
        const Report& report = _reports[i];
        // The serials are compared smaller first, as the key holds them. A proxy whose serial has
        // changed since Add no longer matches, and the report is dropped.
        if (Pair::Key(std::minmax(report.a->serial, report.b->serial)) != report.serials)
            continue;
        if (report.isTrigger) {
            SendTrigger(report.meeting, report.a->collider, report.b->collider);
            SendTrigger(report.meeting, report.b->collider, report.a->collider);
        } else {
            SendContact(report, *report.a, *report.b);
            SendContact(report, *report.b, *report.a);
        }
    }
    _reports.clear();
    _points.clear();
}

void Reports::SendContact(const Report& report, Proxy& own, Proxy& other)
{
    // Checked for each side, as what the first side was told may have removed either collider.
    if (own.collider.IsGone() || other.collider.IsGone())
        return;
    Object& object = own.collider.Owner();
    Object& bodyObject = own.mover ? own.mover->body.Owner() : object;
    const Heard heard = kContactHeard[int(report.meeting)];
    const bool objectHears = object.MayHear(heard);
    if (!objectHears && (&bodyObject == &object || !bodyObject.MayHear(heard)))
        return;

    // Normals are turned to point at the side being told, and the velocity becomes the other's
    // relative to it. If a came at 5 along x towards a resting b, a is told -5 and b is told 5.
    const float side = &own == report.a ? 1 : -1;
    const std::span points = std::span(_points).subspan(report.firstPoint, report.pointCount);
    Collision collision{own.collider, other.collider, std::move(_spare), report.velocity * -side};
    collision.contacts.assign(points.begin(), points.end());
    for (ContactPoint& contact : collision.contacts)
        contact.normal *= side;

    const auto tell = [&](Component& component) { (component.*kContactCallbacks[int(report.meeting)])(collision); };
    if (objectHears)
        object.Notify(tell);
    // What the first was told may have given the second a component that hears.
    if (&bodyObject != &object && bodyObject.MayHear(heard))
        bodyObject.Notify(tell);
    _spare = std::move(collision.contacts);
}

} // namespace brumvex::physics
