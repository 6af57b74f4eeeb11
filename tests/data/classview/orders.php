<?php
// Orders of the shop: the report comes first, its helpers below.
echo order_total(array(3, 4, 5)), "\n";
echo Cart::describe(), "\n";

class Cart
{
    private $items = array();

    public function add($price)
    {
        $this->items[] = $price;
        return $this;
    }

    public static function describe()
    {
        return 'Cart';
    }
}

function discount_1($amount)
{
    return $amount * 99 / 100;
}

function discount_2($amount)
{
    return $amount * 98 / 100;
}

function discount_3($amount)
{
    return $amount * 97 / 100;
}

function discount_4($amount)
{
    return $amount * 96 / 100;
}

function discount_5($amount)
{
    return $amount * 95 / 100;
}

function discount_6($amount)
{
    return $amount * 94 / 100;
}

function discount_7($amount)
{
    return $amount * 93 / 100;
}

function discount_8($amount)
{
    return $amount * 92 / 100;
}

function discount_9($amount)
{
    return $amount * 91 / 100;
}

function discount_10($amount)
{
    return $amount * 90 / 100;
}

function discount_11($amount)
{
    return $amount * 89 / 100;
}

function discount_12($amount)
{
    return $amount * 88 / 100;
}

function discount_13($amount)
{
    return $amount * 87 / 100;
}

function discount_14($amount)
{
    return $amount * 86 / 100;
}

function discount_15($amount)
{
    return $amount * 85 / 100;
}

function discount_16($amount)
{
    return $amount * 84 / 100;
}

function discount_17($amount)
{
    return $amount * 83 / 100;
}

function discount_18($amount)
{
    return $amount * 82 / 100;
}

function discount_19($amount)
{
    return $amount * 81 / 100;
}

function discount_20($amount)
{
    return $amount * 80 / 100;
}

function order_total($prices)
{
    $cart = new Cart();
    foreach ($prices as $p) {
        $cart->add($p);
    }
    return array_sum($prices);
}

function shipping_1($weight)
{
    return $weight * 1;
}
function shipping_2($weight)
{
    return $weight * 2;
}
function shipping_3($weight)
{
    return $weight * 3;
}
function shipping_4($weight)
{
    return $weight * 4;
}
function shipping_5($weight)
{
    return $weight * 5;
}
function shipping_6($weight)
{
    return $weight * 6;
}
function shipping_7($weight)
{
    return $weight * 7;
}
function shipping_8($weight)
{
    return $weight * 8;
}
function shipping_9($weight)
{
    return $weight * 9;
}
function shipping_10($weight)
{
    return $weight * 10;
}
function shipping_11($weight)
{
    return $weight * 11;
}
function shipping_12($weight)
{
    return $weight * 12;
}
function shipping_13($weight)
{
    return $weight * 13;
}
function shipping_14($weight)
{
    return $weight * 14;
}
function shipping_15($weight)
{
    return $weight * 15;
}
