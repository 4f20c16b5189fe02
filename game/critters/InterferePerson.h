// What the turn controllers ask of a field critter that wanders over a board.
#pragma once

class InterferePerson {
 public:
  // Starts a new crossing or loop.
  virtual void Init() = 0;
  // Stands still where it is while the diggers dig.
  virtual void Stay() = 0;
  // Walks on from where it stood.
  virtual void ContinueMove() = 0;
  // A digger bumped into it.
  virtual void TakeDamage() = 0;

 protected:
  ~InterferePerson() = default;
};
