// A plain JavaScript version of the automatic battle loop of the client's simulator: the same
// tables (tests/tools/fightsim/battle.json), the same members (a fight record's start, given in a
// file), the same rules and the same generator (64-bit Mersenne twister, 53 bits a draw), so a
// seed gives the same acts: 30 rounds of automatic play on both sides, no show.
// Written as a JavaScript developer would: objects and arrays, tables read once.
//
//   node battle_peer.js acts LOGIC SEED...       the action lists of those seeds, one JSON line each
//   node battle_peer.js bench LOGIC N BATCHES    µs per battle: the fastest batch mean of N battles
'use strict';

const fs = require('fs');
const path = require('path');

// ---- the generator: mt19937_64 on 32-bit halves (no BigInt in the draw loop) ----

const NN = 312, MM = 156;
// 64-bit product's low half of (ah:al) × (bh:bl).
function mul64(ah, al, bh, bl) {
  const a0 = al & 0xffff, a1 = al >>> 16, b0 = bl & 0xffff, b1 = bl >>> 16;
  const p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const mid = (p00 >>> 16) + (p01 & 0xffff) + (p10 & 0xffff);
  const lo = (((mid & 0xffff) << 16) | (p00 & 0xffff)) >>> 0;
  let hi = p11 + (p01 >>> 16) + (p10 >>> 16) + Math.floor(mid / 65536);
  hi = (hi + Math.imul(ah, bl) + Math.imul(al, bh)) >>> 0;
  return [hi, lo];
}

class Mt64 {
  constructor(seed) {
    this.hi = new Uint32Array(NN);
    this.lo = new Uint32Array(NN);
    this.seed(seed);
  }
  seed(s) {
    const hi = this.hi, lo = this.lo;
    hi[0] = Math.floor(s / 4294967296) >>> 0;
    lo[0] = s >>> 0;
    for (let i = 1; i < NN; i++) {
      // x ^ (x >> 62), times 6364136223846793005, plus i
      const xh = hi[i - 1], xl = lo[i - 1];
      const [ph, pl] = mul64(0x5851f42d, 0x4c957f2d, xh, (xl ^ (xh >>> 30)) >>> 0);
      const l = pl + i;
      lo[i] = l >>> 0;
      hi[i] = (ph + (l > 0xffffffff ? 1 : 0)) >>> 0;
    }
    this.i = NN;
  }
  twist() {
    const hi = this.hi, lo = this.lo;
    for (let k = 0; k < NN; k++) {
      const n = (k + 1) % NN, m = (k + MM) % NN;
      // the upper 33 bits of this word, the lower 31 of the next
      const yh = hi[k];
      const yl = ((lo[k] & 0x80000000) | (lo[n] & 0x7fffffff)) >>> 0;
      let zh = yh >>> 1, zl = ((yl >>> 1) | ((yh & 1) << 31)) >>> 0;
      if (yl & 1) {
        zh ^= 0xb5026f5a;
        zl ^= 0xa96619e9;
      }
      hi[k] = (hi[m] ^ zh) >>> 0;
      lo[k] = (lo[m] ^ zl) >>> 0;
    }
    this.i = 0;
  }
  // Uniform in [0, 1): the top 53 bits of a tempered draw.
  next() {
    if (this.i >= NN) this.twist();
    let h = this.hi[this.i], l = this.lo[this.i];
    this.i++;
    // x ^= (x >> 29) & 0x5555555555555555
    l ^= ((l >>> 29) | (h << 3)) & 0x55555555;
    h ^= (h >>> 29) & 0x55555555;
    // x ^= (x << 17) & 0x71d67fffeda60000
    h ^= ((h << 17) | (l >>> 15)) & 0x71d67fff;
    l ^= (l << 17) & 0xeda60000;
    // x ^= (x << 37) & 0xfff7eee000000000
    h ^= (l << 5) & 0xfff7eee0;
    // x ^= x >> 43
    l ^= h >>> 11;
    h >>>= 0;
    l >>>= 0;
    return (h * 2097152 + (l >>> 11)) / 9007199254740992;
  }
}

// ---- numbers as the rules cut them ----

function toInt(v) {
  if (v !== v) return 0;
  if (v <= -2147483648) return -2147483648;
  if (v >= 2147483647) return 2147483647;
  return Math.trunc(v);
}
function num(text) {
  const n = Number(text);
  return n === n ? toInt(n) : 0;
}
function roundHalfUp(v) {
  return Math.floor(v + 0.5);
}

let rng = null;
function randomRange(min, max) {
  return toInt(min + rng.next() * (max - min));
}
function randomRangeCeil(a, b) {
  const lo = Math.min(a, b), hi = Math.max(a, b);
  return toInt(lo + Math.trunc(rng.next() * (hi - lo + 1)));
}

// ---- tables ----

function action(text) {
  const parts = text.split(':');
  const code = num(parts[0]);
  const args = parts.length === 2 && parts[1] !== '' ? parts[1].split(',') : [];
  return {code, args: args.map(Number).map((v) => (v === v ? v : 0)), ints: args.map(num)};
}

function loadTables(file) {
  const config = JSON.parse(fs.readFileSync(file, 'utf8')).config;
  const skills = new Map(), buffs = new Map(), pets = new Map(), relations = new Map();
  for (const r of Object.values(config.skillNew)) {
    skills.set(num(r.id), {
      id: num(r.id), level: num(r.level), targetType: num(r.targetType), attackWay: action(r.attackWay).code,
      attackType: num(r.attackType), buffID: num(r.buffID), buffRandom: num(r.buffRandom),
      values: r.skillValues === '' ? [] : r.skillValues.split(',').map(num), special: action(r.specialType),
      cd: num(r.cd), removeBuff: num(r.removeBuff) !== 0, attribute: r.attribute, sortPer: num(r.sortPer),
    });
  }
  for (const r of Object.values(config.skillBuff)) {
    buffs.set(num(r.id), {
      id: num(r.id), type: num(r.type), act: action(r.actType), isStop: num(r.isStop) !== 0,
      isFrozen: num(r.isFrozen) !== 0, keepCount: num(r.keepCount),
    });
  }
  for (const [key, r] of Object.entries(config.attackrelation)) {
    const e = Number(r.effect);
    if (Number.isFinite(e)) relations.set(key, e);
  }
  for (const r of Object.values(config.dragonitems)) {
    pets.set(num(r.id), {
      attack: Number(r.attack), defense: Number(r.defense), ritical: Number(r.ritical),
      tough: Number(r.tough), evade: Number(r.evade), element: r.attributes.split(',')[0],
      attacks: r.attacks === '' ? [] : r.attacks.split(','),
    });
  }
  return {skills, buffs, pets, relations};
}

const T = loadTables(path.join(__dirname, '..', '..', 'tests', 'tools', 'fightsim', 'battle.json'));

// The members of a fight record's start (its "startInfo"), the numbers read once.
function readMembers(file) {
  const logic = JSON.parse(fs.readFileSync(file, 'utf8'));
  return logic.startInfo.members.map((m) => ({
    id: num(m.id), posid: num(m.posid), hp: num(m.hp), maxhp: num(m.maxhp), level: num(m.level),
    speed: num(m.speed),
  }));
}

// ---- units ----

// A catalog stat at a level: 5 % a level to 10, 8 % to 30, 5 % to 50, 2 % beyond.
function levelStat(base, lv) {
  let r = Math.trunc(base);
  if (lv >= 1) r *= Math.pow(1.05, Math.min(lv, 10) - 1);
  if (lv > 10) r *= Math.pow(1.08, Math.min(lv, 30) - 10);
  if (lv > 30) r *= Math.pow(1.05, Math.min(lv, 50) - 30);
  if (lv > 50) r *= Math.pow(1.02, lv - 50);
  return Math.trunc(r);
}

const ATTR = {HP: 1, Attack: 2, Defense: 3, Speed: 4, Ritical: 5, Tough: 6, Evade: 7, Hit: 8};
const ATTR_NAME = [null, 'hp', 'attack', 'defense', 'speed', 'ritical', 'tough', 'evade', 'hit'];

function makeUnit(m) {
  const pet = T.pets.get(m.id);
  const skills = [];
  for (const entry of pet.attacks) {
    const bar = entry.indexOf('|');
    const id = num(bar < 0 ? entry : entry.slice(0, bar));
    let unlock = bar < 0 ? 0 : num(entry.slice(bar + 1));
    if (unlock === 0) {
      const s = T.skills.get(id);
      if (!s) continue;
      unlock = s.level;
    }
    if (m.level >= unlock) skills.push(id);
  }
  const sortPer = (id) => (T.skills.has(id) ? T.skills.get(id).sortPer : 0);
  const auto = skills.slice().sort((a, b) => sortPer(b) - sortPer(a) || b - a);
  const u = {
    type: m.posid <= 9 ? 1 : 2, posID: m.posid, hpMax: m.maxhp, lev: m.level,
    hp: Math.min(m.hp, m.maxhp), speed: Math.max(0, m.speed),
    attack: Math.max(0, roundHalfUp(levelStat(pet.attack, m.level))),
    defense: Math.max(0, roundHalfUp(levelStat(pet.defense, m.level))),
    ritical: Math.max(0, roundHalfUp(pet.ritical)), tough: Math.max(0, roundHalfUp(pet.tough)),
    evade: Math.max(0, roundHalfUp(pet.evade)), hit: 0,
    baseAttack: Number.isFinite(pet.attack) ? pet.attack : 0, element: pet.element,
    skills, auto, rotation: null,
    cooldowns: new Map(), buffs: new Map(),  // both walk in landing order
    isImmune: 0, isAvoidInjury: 0, isChaos: 0, isFirstAttack: 0, isFrozen: 0, isStop: 0,
    sputterDamage: 0, isSputterTarget: false,
  };
  u.start = {attack: u.attack, defense: u.defense, speed: u.speed, ritical: u.ritical, tough: u.tough,
    hit: u.hit, evade: u.evade};
  return u;
}

function getAttr(u, attr, ori) {
  if (attr === ATTR.HP) return ori ? u.hpMax : u.hp;
  const name = ATTR_NAME[attr];
  if (!name) return 0;
  return ori ? u.start[name] : u[name];
}
function setAttr(u, attr, v) {
  if (attr === ATTR.HP) return setHp(u, v);
  const name = ATTR_NAME[attr];
  if (name) u[name] = v < 0 ? 0 : v;
}
function setHp(u, v) {
  u.hp = v > u.hpMax ? u.hpMax : v;
}
function addHp(u, delta) {
  setHp(u, Math.min(2147483647, Math.max(-2147483648, u.hp + delta)));
}
const isDead = (u) => u.hp <= 0;
const canControl = (u) => !isDead(u) && u.isStop === 0;

// ---- buffs ----

const BUFF = {AttributePer: 1, AttributeValue: 2, Immune: 3, AvoidInjury: 4, Chaos: 5, FirstAttack: 6,
  SputterAttack: 7, Poison: 8, BackToTheHp: 9, AddDamage: 10, LessTreatment: 11, DamageTreatment: 12,
  Counterattack: 13, AddImmunePro: 14, SaAttackUp: 15};
const GOOD = 1, BAD = 2;

function buffSum(u, actType, ranged, base) {
  let total = 0;
  for (const b of u.buffs.values()) {
    const a = b.config.act;
    if (a.code !== actType) continue;
    const p = ranged && a.args.length >= 2 ? randomRangeCeil(a.ints[0] || 0, a.ints[1] || 0) : a.ints[0] || 0;
    total = toInt(total + (p / 100) * base);
  }
  return total;
}
const addDamage = (u, amount) => toInt(amount + buffSum(u, BUFF.AddDamage, false, amount));
const lessTreatment = (u, amount) => Math.max(0, toInt(amount - buffSum(u, BUFF.LessTreatment, false, amount)));

function stateEff(u, config, sign) {
  const a = config.act;
  switch (a.code) {
    case BUFF.Immune: u.isImmune += sign; break;
    case BUFF.AvoidInjury: u.isAvoidInjury += sign; break;
    case BUFF.Chaos: u.isChaos += sign; break;
    case BUFF.FirstAttack: u.isFirstAttack += sign; break;
    case BUFF.SputterAttack: u.sputterDamage = toInt(u.sputterDamage + sign * (a.args[0] || 0)); break;
  }
  if (config.isFrozen) u.isFrozen += sign;
  if (config.isStop) u.isStop += sign;
}

function landBuff(u, id) {
  const config = T.buffs.get(id);
  if (!config) return false;
  if (config.type === BAD && (u.isImmune > 0 || u.isFrozen > 0)) return false;
  const present = u.buffs.get(id);
  if (present) {
    present.keepCount = config.keepCount;
    return true;
  }
  const buff = {id, config, keepCount: config.keepCount, attChangeNum: 0};
  const a = config.act;
  if (a.code === BUFF.AttributePer || a.code === BUFF.AttributeValue) {
    const attr = a.ints[0] || 0;
    const n = a.args.length >= 3 ? randomRangeCeil(a.ints[1], a.ints[2]) : a.ints[1] || 0;
    const amount = a.code === BUFF.AttributePer ? toInt(getAttr(u, attr, true) * (n / 100)) : n;
    buff.attChangeNum = amount;
    setAttr(u, attr, toInt(getAttr(u, attr) + amount));
  }
  stateEff(u, config, 1);
  u.buffs.set(id, buff);
  return true;
}

function removeBuff(u, id) {
  const b = u.buffs.get(id);
  if (!b) return false;
  if (b.config.type === GOOD && u.isFrozen > 0) return false;
  u.buffs.delete(id);
  const a = b.config.act;
  if (a.code === BUFF.AttributePer || a.code === BUFF.AttributeValue) {
    const attr = a.ints[0] || 0;
    setAttr(u, attr, toInt(getAttr(u, attr) - b.attChangeNum));
  }
  stateEff(u, b.config, -1);
  return true;
}

function removeAllOfType(u, type) {
  const ids = [];
  for (const b of u.buffs.values()) if (b.config.type === type) ids.push(b.id);
  return ids.map((id) => (removeBuff(u, id) ? id : -1));
}

function beforeRound(u) {
  for (const [id, c] of [...u.cooldowns]) {
    if (--c.cd <= 0) u.cooldowns.delete(id);
  }
  for (const id of [...u.buffs.keys()]) {
    const b = u.buffs.get(id);
    if (!b || b.config.keepCount <= 0) continue;
    if (b.keepCount > 0) --b.keepCount;
    if (b.keepCount === 0) removeBuff(u, id);
  }
  for (const b of u.buffs.values()) {
    if (isDead(u)) return;
    if (b.config.act.code !== BUFF.Poison) continue;
    const base = toInt(Math.floor(u.hpMax * ((b.config.act.ints[0] || 0) / 100)));
    addHp(u, -addDamage(u, base));
  }
}

function afterRound(u) {
  for (const b of u.buffs.values()) {
    if (isDead(u)) return;
    if (b.config.act.code !== BUFF.BackToTheHp) continue;
    addHp(u, lessTreatment(u, b.config.act.ints[0] || 0));
  }
}

// ---- skills ----

const DAMAGE = 1, HEAL_BY_ATTACK = 2, HEAL_BY_HP = 3, REVIVE = 4;
const ENEMY = 1, OUR = 2;

function eligible(attackType, u) {
  if (!u) return false;
  if (attackType === DAMAGE || attackType === HEAL_BY_ATTACK || attackType === HEAL_BY_HP) return !isDead(u);
  return attackType === REVIVE && isDead(u);
}

// Orthogonal neighbours of a slot in a 3×3 side: up, left, right, down.
function around(slot) {
  const n = slot + 1, out = [];
  const firstCol = (n - 1) % 3 === 0, lastCol = n % 3 === 0;
  for (const c of [n - 3, firstCol ? 0 : n - 1, lastCol ? 0 : n + 1, n + 3]) if (c >= 1 && c <= 9) out.push(c - 1);
  return out;
}

function selectTargets(b, user, target, skill) {
  let out = [target];
  const side = b.sides[target.type];
  if (skill.attackWay === 1) {
    if (user.isChaos > 0) {
      const all = side.filter((u) => eligible(skill.attackType, u));
      if (all.length) out = [all[randomRange(0, all.length)]];
    }
    if (skill.attackType === DAMAGE && user.sputterDamage > 0) {
      const near = around((out[0].posID - 1) % 9).map((s) => side[s]).filter((u) => eligible(skill.attackType, u));
      for (let k = 0; k < 2 && near.length; k++) {
        const u = near.splice(randomRange(0, near.length), 1)[0];
        u.isSputterTarget = true;
        out.push(u);
      }
    }
  } else if (skill.attackWay === 2) {
    for (const u of side) if (u !== target && eligible(skill.attackType, u)) out.push(u);
  }
  return out;
}

function damageMath(user, target, skill) {
  let atk = user.attack;
  if (user.element === target.element) atk = toInt(atk + buffSum(user, BUFF.SaAttackUp, true, atk));
  let a = toInt(((skill.values[1] || 0) / 100) * atk * 2 - target.defense * 0.2);
  if (a <= 0) a = 1;
  const share = user.baseAttack > 0 ? atk / user.baseAttack : 0;
  const s = toInt((skill.values[0] || 0) * (1 + (user.lev - 4) * 0.01) * share);
  const k = T.relations.get(skill.attribute + ',' + target.element);
  return toInt((a + s) * (k === undefined ? 1 : k));
}

function special(target, skill, amount) {
  const sp = skill.special;
  if (sp.code !== 1 || sp.args.length < 4) return amount;
  const mode = sp.ints[0], attr = sp.ints[1], threshold = sp.args[2];
  const ori = getAttr(target, attr, true);
  if (ori === 0) return amount;
  const ratio = (getAttr(target, attr) / ori) * 100;
  if ((mode === 0 && ratio <= threshold) || (mode === 1 && ratio >= threshold))
    return toInt(amount + toInt(amount * (sp.ints[3] / 100)));
  return amount;
}

function useSkill(b, user, target, skill, act) {
  if (skill.cd !== 0) user.cooldowns.set(skill.id, {cd: skill.cd + 1});
  act.skillID = skill.id;
  const targets = selectTargets(b, user, target, skill);
  const n = targets.length;
  act.accPosiID = targets.map((t) => t.posID);
  act.damageNums = new Array(n).fill(0);
  act.treatmentNums = new Array(n).fill(0);
  act.isBoms = new Array(n).fill(false);
  act.addBuffID = new Array(n).fill(-1);
  act.removeBuffIDs = targets.map(() => []);
  const power = skill.values[0] || 0;
  if (skill.attackType === DAMAGE) {
    let counter = 0;
    targets.forEach((t, i) => {
      if (skill.values.length === 0 || power === 0 || t.isAvoidInjury > 0 || t.isFrozen > 0) {
        t.isSputterTarget = false;
        return;
      }
      let amount;
      if (t.isSputterTarget) {
        t.isSputterTarget = false;
        amount = user.sputterDamage;
      } else {
        amount = damageMath(user, t, skill);
      }
      amount = special(t, skill, addDamage(t, amount));
      if (user.ritical >= randomRangeCeil(1, 100)) {
        amount = toInt(amount * 1.5);
        act.isBoms[i] = true;
      }
      addHp(t, -amount);
      if (!isDead(t)) {
        const heal = buffSum(t, BUFF.DamageTreatment, false, t.hpMax - t.hp);
        if (heal > 0) {
          addHp(t, heal);
          act.treatmentNums[i] = heal;
        }
        counter += buffSum(t, BUFF.Counterattack, true, amount);
      }
      act.damageNums[i] = amount;
    });
    const self = toInt(counter);
    addHp(user, -self);
    act.selfDamageNum = self;
  } else if (skill.attackType === HEAL_BY_ATTACK || skill.attackType === HEAL_BY_HP) {
    const heal = toInt((skill.attackType === HEAL_BY_ATTACK ? user.attack : user.hp) * (power / 100));
    targets.forEach((t, i) => {
      const amount = lessTreatment(t, heal);
      addHp(t, amount);
      act.treatmentNums[i] = amount;
    });
  }
  if (skill.removeBuff)
    targets.forEach((t, i) => (act.removeBuffIDs[i] = removeAllOfType(t, skill.targetType === OUR ? BAD : GOOD)));
  if (skill.buffID !== 0) {
    const buff = T.buffs.get(skill.buffID);
    if (buff)
      targets.forEach((t, i) => {
        let chance = skill.buffRandom;
        if (buff.type === BAD) chance -= buffSum(t, BUFF.AddImmunePro, true, chance);
        const lands = chance >= randomRangeCeil(1, 100) && landBuff(t, skill.buffID);
        act.addBuffID[i] = lands ? skill.buffID : -1;
      });
  }
}

function chooseSkill(u) {
  for (let pass = 0; pass < 2; pass++) {
    if (!u.rotation || u.rotation.length === 0) u.rotation = u.auto.slice();
    const i = u.rotation.findIndex((s) => !u.cooldowns.has(s));
    if (i >= 0) return u.rotation.splice(i, 1)[0];
    u.rotation = null;
  }
  return -1;
}

function autoTurn(b, u, act) {
  const id = chooseSkill(u);
  const skill = id < 0 ? undefined : T.skills.get(id);
  if (!skill) return;
  const side = b.sides[skill.targetType === OUR ? u.type : 3 - u.type];
  const living = side.filter((x) => x && !isDead(x));
  if (!living.length) return;
  const target = living[randomRange(0, living.length)];
  if (!u.skills.includes(id) || u.cooldowns.has(id)) return;
  if ((skill.targetType === ENEMY) !== (target.type !== u.type)) return;
  if (!eligible(skill.attackType, target)) return;
  useSkill(b, u, target, skill, act);
}

// ---- the battle ----

function battle(members, seed, rounds) {
  rng = new Mt64(seed);
  const b = {sides: {1: new Array(9).fill(null), 2: new Array(9).fill(null)}};
  for (const m of members) {
    if (m.hp <= 0) continue;
    const u = makeUnit(m);
    b.sides[u.type][(m.posid - 1) % 9] = u;
  }
  const placed = [...b.sides[1], ...b.sides[2]].filter((u) => u);
  const living = (type) => b.sides[type].some((u) => u && !isDead(u));
  const actions = [];
  for (let round = 1; round <= rounds; round++) {
    placed.forEach(beforeRound);
    const acts = [];
    actions.push(acts);
    const queue = placed
      .filter((u) => !isDead(u))
      .map((u, i) => ({u, i}))
      .sort((x, y) => {
        const fx = x.u.isFirstAttack > 0, fy = y.u.isFirstAttack > 0;
        if (fx !== fy) return fx ? -1 : 1;
        return y.u.speed - x.u.speed || x.i - y.i;
      })
      .map((e) => e.u);
    for (const u of queue) {
      if (!living(1) || !living(2)) return actions;
      const act = {attPosiID: u.posID, skillID: -1, accPosiID: [], damageNums: [], treatmentNums: [], isBoms: [],
        addBuffID: [], removeBuffIDs: [], selfDamageNum: 0, selfTreatmentNum: 0};
      acts.push(act);
      if (canControl(u)) autoTurn(b, u, act);
    }
    if (!living(1) || !living(2)) return actions;
    placed.forEach(afterRound);
  }
  return actions;
}

function main(argv) {
  if (argv[0] === 'acts' && argv.length >= 3) {
    const members = readMembers(argv[1]);
    for (const s of argv.slice(2)) process.stdout.write(JSON.stringify(battle(members, Number(s), 30)) + '\n');
    return 0;
  }
  if (argv[0] === 'bench' && argv.length >= 2) {
    const members = readMembers(argv[1]);
    const n = Number(argv[2] || 1000), batches = Number(argv[3] || 5);
    let seed = 1, best = Infinity, sink = 0;
    for (let i = 0; i < n; i++) sink += battle(members, seed++ % 16, 30).length;  // warm the JIT
    for (let k = 0; k < batches; k++) {
      const t0 = process.hrtime.bigint();
      for (let i = 0; i < n; i++) sink += battle(members, seed++ % 16, 30).length;
      best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1000 / n);
    }
    if (sink < 0) process.stdout.write('');
    process.stdout.write(best.toFixed(2) + '\n');
    return 0;
  }
  process.stderr.write('usage: battle_peer.js acts LOGIC SEED... | bench LOGIC N BATCHES\n');
  return 2;
}

process.exitCode = main(process.argv.slice(2));
