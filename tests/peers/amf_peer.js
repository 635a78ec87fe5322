'use strict'
// Drives the independent AMF3 implementation (bytearray-node) for the cross-check test and the
// side-by-side benchmark.
//   node amf_peer.js write DIR        encode every case into DIR/<case>.amf
//   node amf_peer.js check DIR        decode DIR/<case>.amf (written by us) and compare; one line per case
//   node amf_peer.js bench FILE N [B] decode FILE N times in B batches (1); prints the mean
//                                    microseconds per decode of the fastest batch
const fs = require('fs')
const path = require('path')
// bytearray-node loads lzma-native for its LZMA compression, which AMF does not use; that native
// module is not built (npm runs without install scripts), so an empty stand-in takes its place.
const lzma = require.resolve('lzma-native')
require.cache[lzma] = { id: lzma, filename: lzma, loaded: true, exports: {} }
const ByteArray = require('bytearray-node')
const { ObjectEncoding } = require('bytearray-node/enums/')
const { Stream } = require('amf3-ts')

class Egg {
  constructor (id) { this.id = id }
}

class Token {
  constructor (text, n) { this.text = text; this.n = n }
  writeExternal (out) { out.writeUTF(this.text); out.writeUnsignedInt(this.n) }
  readExternal (input) { this.text = input.readUTF(); this.n = input.readUnsignedInt() }
}

ByteArray.registerClassAlias(ObjectEncoding.AMF3, 'me.vo.Egg', Egg)
ByteArray.registerClassAlias(ObjectEncoding.AMF3, 'x.Token', Token)

const shared = { x: 1 }
const token = new Token('ab', 7)
const token2 = new Token('', 2147483647)
const day = new Date(1700000000000)
const bytes = new Stream([1, 2, 255])

// name -> [value, { same: [[i, j]] } pairs of top-level indexes that must be one object]
const cases = {
  scalars: [[undefined, null, false, true]],
  int_limits: [[0, 1, -1, 127, 128, 16383, 16384, 2097151, 2097152, 268435455, -268435456]],
  int_overflow: [[268435456, -268435457, 2147483648, 9007199254740992]],
  doubles: [[0.5, -1.25, 1e300, Infinity, -Infinity]],
  strings: [['', 'a', '神兽', 'x'.repeat(300), 'a', '']],
  string_refs_in_keys: [[{ name: 'x' }, { x: 'name' }]],
  object_refs: [[shared, shared, { x: 1 }], { same: [[0, 1]] }],
  trait_refs: [[{ a: 1, b: 2 }, { a: 3, b: 4 }, { b: 5 }]],
  reply: [{ code: 0, msgid: '12', result: { user: { uid: 1001, name: '玩家', gold: 3.5e9, vip: true }, list: [{ id: 1 }, { id: 2 }] } }],
  empty: [[[], {}]],
  unicode_keys: [{ 名字: '值' }],
  mixed_array: [Object.assign([], [1, 2], { k: 'v' }), { forwardOnly: true }],
  dates: [[day, day]],  // our dates are plain values, written twice rather than referenced
  byte_array: [[bytes, bytes], { same: [[0, 1]] }],
  vector_int: [new Int32Array([1, 2147483647]), { forwardOnly: true }],
  vector_uint: [new Uint32Array([0, 4294967295]), { forwardOnly: true }],
  vector_double: [new Float64Array([1.5, -2]), { forwardOnly: true }],
  typed_record: [new Egg(5)],
  // The peer cannot read back a reference to an externalizable object, so these are distinct.
  externalizable: [[token, 'after', token2]]
}

function encode (value) {
  const b = new ByteArray()
  b.objectEncoding = ObjectEncoding.AMF3
  b.writeObject(value)
  return b.buffer
}

function decode (buf) {
  const b = new ByteArray(buf)
  b.objectEncoding = ObjectEncoding.AMF3
  return b.readObject()
}

// Deep comparison that knows the peer's own representations; returns '' or what differs.
function diff (a, b, where) {
  if (typeof a === 'number' && typeof b === 'number') {
    return (a === b || (Number.isNaN(a) && Number.isNaN(b))) ? '' : `${where}: ${a} != ${b}`
  }
  if (a === b) return ''
  if (a === null || b === null || typeof a !== 'object' || typeof b !== 'object') return `${where}: ${a} != ${b}`
  if (Object.getPrototypeOf(a) !== Object.getPrototypeOf(b)) return `${where}: class ${a.constructor.name} != ${b.constructor.name}`
  if (a instanceof Date) return a.getTime() === b.getTime() ? '' : `${where}: date ${a.getTime()} != ${b.getTime()}`
  if (a instanceof Stream) return diff(Array.from(a.data), Array.from(b.data), where + '.data')
  if (Array.isArray(a) && Object.keys(a).length === a.length) {
    if (a.length !== b.length) return `${where}: length ${a.length} != ${b.length}`
    for (let i = 0; i < a.length; ++i) {
      // The peer leaves null and undefined elements as holes.
      if (!(i in b) && (a[i] === null || a[i] === undefined)) continue
      const d = diff(a[i], b[i], `${where}[${i}]`)
      if (d) return d
    }
    return ''
  }
  const ka = Object.keys(a)
  const kb = Object.keys(b)
  if (ka.join('\u0000') !== kb.join('\u0000')) return `${where}: keys [${ka}] != [${kb}]`
  for (const k of ka) {
    const d = diff(a[k], b[k], `${where}.${k}`)
    if (d) return d
  }
  return ''
}

function main () {
  const [cmd, arg, count] = process.argv.slice(2)
  if (cmd === 'write') {
    for (const [name, [value]] of Object.entries(cases)) fs.writeFileSync(path.join(arg, name + '.amf'), encode(value))
    console.log('written ' + Object.keys(cases).length)
  } else if (cmd === 'check') {
    for (const [name, [value, opts = {}]] of Object.entries(cases)) {
      if (opts.forwardOnly) continue
      let line
      try {
        const got = decode(fs.readFileSync(path.join(arg, name + '.amf')))
        line = diff(value, got, name)
        for (const [i, j] of opts.same || []) {
          if (!line && got[i] !== got[j]) line = `${name}: [${i}] and [${j}] are not one object`
        }
      } catch (e) {
        line = `${name}: ${e.message}`
      }
      console.log(line ? 'mismatch ' + line : 'ok ' + name)
    }
  } else if (cmd === 'bench') {
    const buf = fs.readFileSync(arg)
    const n = Number(count) || 100
    const batches = Math.max(1, Number(process.argv[5]) || 1)
    for (let i = 0; i < Math.min(n, 10); ++i) decode(buf)  // warm-up
    // The fastest batch: on a shared machine the others carry time taken by other work.
    let best = Infinity
    for (let b = 0; b < batches; ++b) {
      const runs = Math.max(1, Math.floor(n / batches))
      const t0 = process.hrtime.bigint()
      for (let i = 0; i < runs; ++i) decode(buf)
      const t1 = process.hrtime.bigint()
      best = Math.min(best, Number(t1 - t0) / 1000 / runs)
    }
    console.log(best.toFixed(3))
  } else {
    console.error('usage: amf_peer.js write DIR | check DIR | bench FILE N')
    process.exit(2)
  }
}

main()
