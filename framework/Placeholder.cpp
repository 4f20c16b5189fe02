namespace Kelvo {}
