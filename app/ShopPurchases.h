#pragma once
// What the shop still sells: the machines, tables and rooms not yet built
// (every purchase spot's machine) and the upgrade levels not yet bought
// (every upgrade row's level, each level counted once however many rows or
// taps sell it), whether their spot or row is offered yet or not.
namespace engine {
class World;
}  // namespace engine

namespace shopfloor {

int PurchasesLeft(engine::World& world);

}  // namespace shopfloor
